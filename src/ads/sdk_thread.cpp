/*
 * Ties each poster to its own job with two counters under one lock: the third job posted returns
 * once three have finished.
 */
#include "ads/sdk_thread.h"

#include <utility>

namespace AdNetworks {

SdkThread::SdkThread() : thread_([this] { Run(); }) {}

SdkThread::~SdkThread() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

// Must not be called from inside a job: the only worker would wait for itself forever.
void SdkThread::Post(std::function<void()> job) {
  std::unique_lock<std::mutex> guard(lock_);
  jobs_.push_back(std::move(job));
  const uint64_t mine = ++posted_;
  wake_.notify_one();
  done_.wait(guard, [this, mine] { return finished_ >= mine; });
}

void SdkThread::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
      // Stopping ends the loop only when the queue is empty.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
    {
      std::lock_guard<std::mutex> guard(lock_);
      ++finished_;
    }
    done_.notify_all();
  }
}

}  // namespace AdNetworks
