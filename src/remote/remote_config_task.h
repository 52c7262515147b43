#pragma once

#include <atomic>
#include <memory>

// An asynchronous operation of the remote configuration service, polled by its caller once a
// frame. Copies share one end state; the service may end it from any thread.
class RemoteConfigTask {
 public:
  enum class End { Running, Completed, Failed, Cancelled };

  RemoteConfigTask() : end_(std::make_shared<std::atomic<End>>(End::Running)) {}
  // A task that has already ended.
  static RemoteConfigTask Ended(End end) {
    RemoteConfigTask task;
    task.Finish(end);
    return task;
  }

  bool IsDone() const { return end() != End::Running; }
  End end() const { return end_->load(); }
  // Only the first end counts.
  void Finish(End end) const {
    End running = End::Running;
    end_->compare_exchange_strong(running, end);
  }

 private:
  std::shared_ptr<std::atomic<End>> end_;
};
