#pragma once

#include <string>

namespace devserver {

// Waits for the reason to stop: SIGTERM or SIGINT, the end of standard input (when asked to
// watch it), or RequestStop from any thread. The signals are blocked in every thread and
// read from a signalfd, so no server code ever runs inside a signal handler. Construct it
// before starting any thread, since threads inherit the blocked signals.
class StopWaiter {
 public:
  explicit StopWaiter(bool watchStandardInput);
  ~StopWaiter();
  StopWaiter(const StopWaiter&) = delete;
  StopWaiter& operator=(const StopWaiter&) = delete;

  // Empty when the signals could not be set up.
  const std::string& setupError() const { return setupError_; }
  // Blocks until a reason to stop comes, and names it.
  std::string Wait();
  void RequestStop();

 private:
  bool watchStandardInput_;
  int signalFd_ = -1;
  int wakeFd_ = -1;
  std::string setupError_;
};

}  // namespace devserver
