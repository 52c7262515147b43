#include "identity/report_throttle.h"

#include <utility>

#include "backend/nimbo_web_request.h"
#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace identity {

namespace {

using State = ReportThrottle::State;

bool ThrottlePassed(const State& state) {
  if (!state._lastSendTicks) return true;
  int64_t waited = engine::Time::unscaledTicks() - *state._lastSendTicks;
  return waited >= engine::SecondsToTicks(state.throttleSeconds());
}

void SendNow(State& state, std::string url) {
  state._lastSendTicks = engine::Time::unscaledTicks();
  NimboWebRequest(
      std::move(url), false, [](const std::string&) { NimboLogger::Log("$$$ Data send OK!"); },
      [] { NimboLogger::Log("$$$ Data send ERROR!"); }, state.maxTryCount, true);
}

// Once per frame while requests wait: the head goes out as soon as the throttle allows.
void CheckQueue(std::weak_ptr<State> weak) {
  auto state = weak.lock();
  if (!state) return;
  if (ThrottlePassed(*state) && !state->_queueRequests.empty()) {
    std::string url = std::move(state->_queueRequests.front());
    state->_queueRequests.pop_front();
    SendNow(*state, std::move(url));
  }
  if (state->_queueRequests.empty()) {
    state->_isWaitQueue = false;
    return;
  }
  Coroutines::ActionDelayed([weak] { CheckQueue(weak); });
}

}  // namespace

ReportThrottle::ReportThrottle(std::function<double()> throttleSeconds, int maxTryCount)
    : state_(std::make_shared<State>()) {
  state_->throttleSeconds = std::move(throttleSeconds);
  state_->maxTryCount = maxTryCount;
}

ReportThrottle::~ReportThrottle() = default;

void ReportThrottle::Send(std::string url) {
  // Behind waiting requests a new one waits too, so the order stays the order of submission.
  if (state_->_queueRequests.empty() && ThrottlePassed(*state_)) {
    SendNow(*state_, std::move(url));
    return;
  }
  state_->_queueRequests.push_back(std::move(url));
  if (state_->_isWaitQueue) return;
  state_->_isWaitQueue = true;
  std::weak_ptr<State> weak = state_;
  Coroutines::ActionDelayed([weak] { CheckQueue(weak); });
}

}  // namespace identity
