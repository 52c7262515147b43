/*
 * Parks actions in a shared State and drains them once the condition holds. InvokeOnReady either
 * runs an action at once or queues it and starts a routine that polls and then empties the queue.
 * The routine refers to the State weakly, so it does not prolong the queue's life between frames.
 */
#include "kit/routines/condition_wait_action_queue.h"

#include <exception>
#include <string>

#include "engine/debug.h"
#include "engine/routine.h"
#include "kit/routines/coroutines.h"

namespace {

using State = ConditionWaitActionQueue::State;

void RunQueued(State& state) {
  while (!state._queueRequests.empty()) {
    // The action leaves the queue before it runs, so one that calls ExecuteQueue itself cannot run
    // twice, and one that queues more work leaves it for this same loop.
    ConditionWaitActionQueue::Action action = std::move(state._queueRequests.front());
    state._queueRequests.pop_front();
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& error) {
      engine::Debug::LogError(std::string("ConditionWaitActionQueue: a queued action failed: ") +
                              error.what());
    } catch (...) {
      engine::Debug::LogError("ConditionWaitActionQueue: a queued action failed");
    }
  }
}

// Clears the flag however the routine's frame ends; left set, it would keep InvokeOnReady from
// starting another routine.
struct WaitFlag {
  std::weak_ptr<State> state;
  ~WaitFlag() {
    if (auto alive = state.lock()) alive->_isWaitQueue = false;
  }
};

// Polls in the frame it starts and once a frame after that.
engine::Routine WaitForCondition(std::weak_ptr<State> weak) {
  WaitFlag flag{weak};
  while (true) {
    std::shared_ptr<State> state = weak.lock();
    if (!state) co_return;
    state->_isWaitQueue = true;
    // An empty condition counts as not met, so its actions wait until ExecuteQueue is called.
    if (state->isConditionsMet && state->isConditionsMet()) {
      RunQueued(*state);
      co_return;
    }
    state.reset();  // hold no reference while suspended, so the queue's owner can free it
    co_await engine::NextFrame{};
  }
}

}  // namespace

ConditionWaitActionQueue::ConditionWaitActionQueue(IsConditionsMet isConditionsMet)
    : state_(std::make_shared<State>()) {
  state_->isConditionsMet = std::move(isConditionsMet);
}

// Actions still queued are dropped without running, and the routine ends at its next poll.
ConditionWaitActionQueue::~ConditionWaitActionQueue() = default;

void ConditionWaitActionQueue::InvokeOnReady(Action action) {
  if (state_->isConditionsMet && state_->isConditionsMet()) {
    if (action) action();
    return;
  }
  // Queued before the routine starts, because its first poll may come in this same frame and must
  // find the action.
  state_->_queueRequests.push_back(std::move(action));
  if (!state_->_isWaitQueue) Coroutines::StartCoroutine(WaitForCondition(state_));
}

void ConditionWaitActionQueue::ExecuteQueue() {
  RunQueued(*state_);
}
