#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace AdNetworks {

// Moves work posted from any thread onto the main thread: posts wait in one locked queue,
// drained at the start of each frame (an engine frame-start hook), so a post runs on the
// main thread in the next frame. The queue is static, so Enqueue works from any thread
// without the component; the component must exist (made on the main thread) for the
// queue to drain. The queue's lock is the only lock of the kit.
class AllInOneMainThreadDispatcher : public engine::Component {
 public:
  // Main thread only: creates the object "AllInOneMainThreadDispatcher", kept across scene
  // loads, when the recorded one is gone.
  static AllInOneMainThreadDispatcher* instance();
  static AllInOneMainThreadDispatcher* Instance() { return instance(); }

  // The routine is started on the dispatcher when the queue drains. A routine is made where its
  // function is called, from memory only the main thread may touch: other threads post actions.
  static void Enqueue(engine::Routine routine);
  // Any thread. Runs the action inside a routine that then waits one frame.
  static void Enqueue(std::function<void()> action);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Takes actions from the front, one at a time under the lock and run outside it, until the
  // queue is empty: posts made meanwhile (also from a drained action) run in the same drain.
  // An action that throws ends the drain; it is dropped and the rest wait for the next frame.
  void Drain();

  int hookToken_ = 0;
  static inline engine::Ref<AllInOneMainThreadDispatcher> _instance;
  static inline std::mutex _lock;
  static inline std::deque<std::function<void()>> _executionQueue;
};

}  // namespace AdNetworks
