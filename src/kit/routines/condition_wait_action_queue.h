#pragma once

#include <deque>
#include <functional>
#include <memory>

// Holds actions until a condition holds, then runs them in the order given (the ready-queues
// of the services). While the condition is false one waiting routine, hosted by Coroutines,
// polls it once a frame.
class ConditionWaitActionQueue {
 public:
  using IsConditionsMet = std::function<bool()>;
  using Action = std::function<void()>;

  explicit ConditionWaitActionQueue(IsConditionsMet isConditionsMet);
  ~ConditionWaitActionQueue();
  ConditionWaitActionQueue(const ConditionWaitActionQueue&) = delete;
  ConditionWaitActionQueue& operator=(const ConditionWaitActionQueue&) = delete;

  // Runs the action now when the condition holds (an empty one is ignored), else queues it
  // and makes sure the waiting routine runs.
  void InvokeOnReady(Action action);
  // Runs the queued actions from the front until the queue is empty, skipping empty ones.
  // An action that throws is logged and the ones behind it still run, so none is lost.
  void ExecuteQueue();

  bool isWaitQueue() const { return state_->_isWaitQueue; }
  size_t queuedCount() const { return state_->_queueRequests.size(); }

  struct State {
    IsConditionsMet isConditionsMet;
    std::deque<Action> _queueRequests;
    bool _isWaitQueue = false;
  };

 private:
  // Shared with the waiting routine, which stops by itself once its queue is gone.
  std::shared_ptr<State> state_;
};
