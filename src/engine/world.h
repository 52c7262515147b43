#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine_scheduler.h"

namespace engine {

class GameObject;
class Component;
class TweenManager;

struct WorldOptions {
  int stepHz = 60;    // the fixed step of the frame clock
  uint64_t seed = 0;  // seeds Random::Shared()
  // A frame waits for outside work in flight before it begins (see OutsideWork): headless
  // runs replay exactly; the window, which must not stall, turns it off.
  bool settleOutsideWork = true;
};

// Owns every scene object and runs the frame. One frame, always in this order:
//  1. results of outside work (OutsideWork), frame-start hooks (queued input, main-thread posts)
//  2. Start of components created since the last frame
//  3. FixedUpdate, then Update of every active component (that has Update switched on, see
//     Component::SetUpdating), in creation order
//  4. routines whose wait is over (by wake time, then start order)
//  5. tweens and their callbacks (creation order)
//  6. end-of-frame waits
//  7. destruction of what was destroyed during the frame; a requested scene load
//  8. draw (by the front end, outside Step)
void LogHookError(const Component* component, const char* hook, const char* what);

// Runs a game hook; an error it throws is logged and the frame goes on.
template <class Call>
void Guarded(const Component* component, const char* hook, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogHookError(component, hook, error.what());
  } catch (...) {
    LogHookError(component, hook, "unknown error");
  }
}

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // Advances the clock by one step and runs one frame.
  void Step();
  // Runs `frames` frames.
  void StepFrames(int64_t frames);

  // Headless stepping that skips idle frames: when the last frame did nothing the next ones
  // would need (no start, routine resume, tween, input, creation or destruction) and nothing
  // asks to be looked at every frame, the clock jumps in whole steps to the frame in which the
  // earliest timed wait (routine or delayed destruction) is over, at most `maxFrames` ahead,
  // and that one frame runs; otherwise this is Step(). Update hooks thus always get the frame
  // after any change; they do not run in the frames skipped. Answers the frames advanced.
  int64_t StepToNextDue(int64_t maxFrames);
  // Something must run in the very next frame (see StepToNextDue).
  bool NeedsNextFrame() const;
  // Frames until the earliest timed wait is over; nothing when none waits.
  std::optional<int64_t> FramesUntilDue() const;

  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }

  // Called at the start of every frame, in registration order; returns a token for removal.
  int AddFrameStartHook(std::function<void()> hook);
  void RemoveFrameStartHook(int token);

  // Application events, relayed to every component that is awake.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  bool isQuitting() const { return quitting_; }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t liveObjectCount() const { return objects_.size(); }

  // Internal to the engine: object and component registry.
  GameObject* AdoptObject(std::unique_ptr<GameObject> object);
  void RegisterComponent(Component* component);
  // Adds the component to the Update pass or takes it out (Component::SetUpdating).
  void SetUpdating(Component* component, bool updating);
  void MarkForDestruction(GameObject* object, float delay);
  void MarkForDestruction(Component* component);
  void RequestSceneLoad(std::function<void()> load) { pendingSceneLoad_ = std::move(load); }
  void DestroyAllExceptKept();
  // A component may have become awake, active or enabled: the waiting Starts are looked at again.
  void NoteStartsMayBeDue() { startsMayBeDue_ = true; }
  void DestroyNow(GameObject* object);
  int activeSceneHandle() const { return activeSceneHandle_; }
  void SetActiveSceneHandle(int handle) { activeSceneHandle_ = handle; }

 private:
  // Steps 1 to 7 of a frame, once the clock has advanced.
  void RunFrame();
  void RunStarts();
  void RunUpdates();
  static bool TakesFrameHooks(const Component* component);
  void RunDestructions();
  void FreeRetired();
  void RetireComponent(Component& component);
  void RetireObject(GameObject& object);
  void ForEachAwakeComponent(const std::function<void(Component&)>& action);

  WorldOptions options_;
  World* previous_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<uint64_t> objectOrders_;                // their creation orders, for the searches
  // A component with its creation order, so that lists in creation order are searched by order
  // without reading the components.
  struct ComponentSlot {
    uint64_t order;
    Component* component;
  };
  void ClearRetired(std::vector<ComponentSlot>& list, size_t& empty, const std::vector<uint64_t>& gone);
  // In creation order; the slots of freed components are empty until enough are to compact.
  std::vector<ComponentSlot> components_;
  std::vector<ComponentSlot> fixedUpdaters_;  // the ones of them overriding FixedUpdate, same order
  std::vector<ComponentSlot> updaters_;       // the ones overriding Update and updating
  size_t updateCursor_ = 0;                   // the next entry of updaters_ the pass visits
  size_t emptyComponentSlots_ = 0;
  size_t emptyFixedUpdaterSlots_ = 0;
  size_t emptyUpdaterSlots_ = 0;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> startBatch_;  // spare memory for RunStarts' batch
  bool startsMayBeDue_ = false;
  std::vector<GameObject*> objectsToDestroy_;
  std::vector<Component*> componentsToDestroy_;
  std::vector<GameObject*> objectBatch_;  // spare memory for RunDestructions
  std::vector<Component*> componentBatch_;
  struct DelayedDestroy {
    int64_t dueTick;
    Ref<GameObject> object;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::pair<int, std::function<void()>>> frameStartHooks_;
  int nextHookToken_ = 1;
  RoutineScheduler routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::function<void()> pendingSceneLoad_;
  uint64_t nextCreationOrder_ = 1;
  int activeSceneHandle_ = 1;
  bool quitting_ = false;
  bool active_ = true;  // something happened since the last frame began
  bool runningHooks_ = false;
  int busy_ = 0;  // passes over the object lists running; memory is freed only at 0
  // Retired (hooks run, flag `retired_` set) and waiting to be freed, each at most once.
  std::vector<GameObject*> retiredObjects_;
  std::vector<Component*> retiredComponents_;
  std::vector<uint64_t> retiredOrders_;  // scratch memory of FreeRetired
  std::vector<size_t> retiredPositions_;
};

}  // namespace engine
