#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace AdNetworks {

// The thread a simulated SDK calls back on, like the real SDKs do. Jobs run one at a time in
// the order posted, and the poster waits until its job has run: what a job posts to the main
// thread is there before the poster goes on, so a headless run replays exactly and the game
// never looks busy because of an SDK.
class SdkThread {
 public:
  SdkThread();
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Main thread: runs `job` on the SDK's thread and returns once it has run.
  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  uint64_t posted_ = 0;
  uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace AdNetworks
