#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace identity {

// Spaces the report requests at least the throttle time apart, in the order they were made.
// Time is the engine's unscaled frame clock, which only moves forward: a wall clock set back
// by the player cannot stall or burst the queue. Each request is sent without credentials,
// waiting for the internet; its outcome is only logged.
class ReportThrottle {
 public:
  // `throttleSeconds` is asked at each send (the value may change once the remote values land).
  ReportThrottle(std::function<double()> throttleSeconds, int maxTryCount);
  ~ReportThrottle();
  ReportThrottle(const ReportThrottle&) = delete;
  ReportThrottle& operator=(const ReportThrottle&) = delete;

  void Send(std::string url);
  size_t queued() const { return state_->_queueRequests.size(); }

  struct State {
    std::function<double()> throttleSeconds;
    int maxTryCount = 5;
    std::deque<std::string> _queueRequests;
    bool _isWaitQueue = false;
    std::optional<int64_t> _lastSendTicks;
  };

 private:
  std::shared_ptr<State> state_;  // shared with the per-frame queue check, which may outlive this
};

}  // namespace identity
