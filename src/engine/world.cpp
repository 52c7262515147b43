#include "engine/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

World::World(WorldOptions options)
    : options_(options), previous_(currentWorld), tweens_(std::make_unique<TweenManager>()) {
  currentWorld = this;
  Time::Reset(kTicksPerSecond / (options_.stepHz > 0 ? options_.stepHz : 60));
  Random::Shared().Seed(options_.seed);
  Input::Reset();
}

World::~World() {
  // Free everything without running game hooks: the world is going away.
  for (auto& object : objects_) object->destroyed_ = true;
  tweens_->KillAll();
  objects_.clear();
  currentWorld = previous_;
}

void LogHookError(const Component* component, const char* hook, const char* what) {
  std::string where = component ? " of '" + component->gameObject()->name + "'" : std::string();
  Debug::LogError(std::string("Error in ") + hook + where + ": " + what);
}

World& World::Current() {
  return *currentWorld;
}
bool World::Exists() {
  return currentWorld != nullptr;
}

void World::StepFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) Step();
}

void World::Step() {
  ++busy_;
  Time::Advance();
  RunFrame();
}

void World::RunFrame() {
  active_ = Input::hasPendingEvents() || pendingSceneLoad_ != nullptr;
  Input::ApplyQueued();
  runningHooks_ = true;
  for (size_t i = 0; i < frameStartHooks_.size(); ++i) {
    auto hook = frameStartHooks_[i].second;  // a copy: the hook may remove itself
    if (hook) Guarded(nullptr, "a frame-start hook", hook);
  }
  runningHooks_ = false;
  std::erase_if(frameStartHooks_, [](const auto& pair) { return !pair.second; });
  RunStarts();
  RunUpdates();
  if (routines_.ResumeDue() > 0) active_ = true;
  if (tweens_->activeCount() > 0) active_ = true;
  tweens_->Advance();
  if (routines_.ResumeEndOfFrame() > 0) active_ = true;
  --busy_;
  RunDestructions();
  if (pendingSceneLoad_) {
    auto load = std::move(pendingSceneLoad_);
    pendingSceneLoad_ = nullptr;
    load();
  }
}

bool World::NeedsNextFrame() const {
  return active_ || Input::hasPendingEvents() || pendingSceneLoad_ != nullptr || tweens_->activeCount() > 0 ||
         !objectsToDestroy_.empty() || !componentsToDestroy_.empty() || routines_.NeedsNextFrame();
}

std::optional<int64_t> World::FramesUntilDue() const {
  std::optional<int64_t> earliest = routines_.FramesUntilDue();
  int64_t scaledStep = Time::ScaledStepTicks();
  if (scaledStep <= 0) return earliest;
  for (const DelayedDestroy& delayed : delayedDestroys_) {
    if (!delayed.object) continue;
    int64_t waiting = delayed.dueTick - Time::scaledTicks();
    int64_t frames = waiting <= 0 ? 1 : (waiting + scaledStep - 1) / scaledStep;
    if (!earliest || frames < *earliest) earliest = frames;
  }
  return earliest;
}

int64_t World::StepToNextDue(int64_t maxFrames) {
  std::optional<int64_t> due = NeedsNextFrame() ? std::nullopt : FramesUntilDue();
  int64_t frames = std::clamp<int64_t>(due.value_or(1), 1, std::max<int64_t>(1, maxFrames));
  ++busy_;
  Time::AdvanceFrames(frames);
  RunFrame();
  return frames;
}

int World::AddFrameStartHook(std::function<void()> hook) {
  int token = nextHookToken_++;
  frameStartHooks_.emplace_back(token, std::move(hook));
  return token;
}

void World::RemoveFrameStartHook(int token) {
  for (auto& [id, hook] : frameStartHooks_) {
    if (id == token) hook = nullptr;
  }
  // During the hook pass the entry is only emptied, so the pass skips nothing.
  if (!runningHooks_) std::erase_if(frameStartHooks_, [](const auto& pair) { return !pair.second; });
}

GameObject* World::AdoptObject(std::unique_ptr<GameObject> object) {
  active_ = true;
  object->creationOrder_ = nextCreationOrder_++;
  object->sceneHandle_ = activeSceneHandle_;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

void World::RegisterComponent(Component* component) {
  active_ = true;
  component->creationOrder_ = nextCreationOrder_++;
  components_.push_back(component);
  if (component->hasFixedUpdate_) fixedUpdaters_.push_back(component);
  if (component->hasUpdate_) updaters_.push_back(component);
  pendingStarts_.push_back(component);
}

void World::RunStarts() {
  if (pendingStarts_.empty()) return;
  // Start may create components; those wait for the next frame.
  std::vector<Component*> batch;
  batch.swap(pendingStarts_);
  for (Component* component : batch) {
    if (component->destroyed_) continue;
    if (!component->awoken_ || !component->isActiveAndEnabled()) {
      pendingStarts_.push_back(component);  // started once it becomes active
      continue;
    }
    component->started_ = true;
    active_ = true;
    Guarded(component, "Start", [component] { component->Start(); });
  }
}

// Component::isActiveAndEnabled from the component's own fields: the two passes over every
// component of every frame read nothing else.
inline bool World::TakesFrameHooks(const Component* component) {
  return component && component->started_ && !component->destroyed_ && component->enabled_ &&
         component->objectActive_;
}

void World::RunUpdates() {
  // Components made during a pass wait for the next frame's.
  size_t count = fixedUpdaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = fixedUpdaters_[i];
    if (TakesFrameHooks(component))
      Guarded(component, "FixedUpdate", [component] { component->FixedUpdate(); });
  }
  count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = updaters_[i];
    if (TakesFrameHooks(component)) Guarded(component, "Update", [component] { component->Update(); });
  }
}

void World::MarkForDestruction(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  active_ = true;
  if (delay > 0) {
    delayedDestroys_.push_back({Time::scaledTicks() + SecondsToTicks(delay), Ref<GameObject>(object)});
    return;
  }
  object->destroyed_ = true;
  objectsToDestroy_.push_back(object);
}

void World::MarkForDestruction(Component* component) {
  if (!component || component->destroyed_) return;
  active_ = true;
  component->destroyed_ = true;
  componentsToDestroy_.push_back(component);
}

void World::RunDestructions() {
  for (auto& delayed : delayedDestroys_) {
    if (delayed.object && Time::scaledTicks() >= delayed.dueTick) MarkForDestruction(delayed.object.get(), 0);
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object || d.object->destroyed_; });

  // Hooks run first (OnDestroy may destroy more, so loop); memory is freed only when no pass
  // over the object lists is running, so a destruction requested from a hook never frees
  // something a loop still holds.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    std::vector<Component*> components;
    components.swap(componentsToDestroy_);
    for (Component* component : components) {
      if (component->gameObject_->destroyed_) continue;  // goes with its object
      if (retiredComponents_.insert(component).second) RetireComponent(*component);
    }
    std::vector<GameObject*> objects;
    objects.swap(objectsToDestroy_);
    for (GameObject* object : objects) RetireObject(*object, retiredObjects_, retiredComponents_);
  }
  if (busy_ == 0) FreeRetired();
}

void World::FreeRetired() {
  if (retiredObjects_.empty() && retiredComponents_.empty()) return;
  // Only destroyed entries can be retired: the flag spares the set look-up for all the others.
  auto doomed = [&](const Component* c) { return c->destroyed_ && retiredComponents_.count(c) > 0; };
  auto doomedObject = [&](const GameObject* o) { return o->destroyed_ && retiredObjects_.count(o) > 0; };
  std::erase_if(components_, doomed);
  std::erase_if(fixedUpdaters_, doomed);
  std::erase_if(updaters_, doomed);
  std::erase_if(pendingStarts_, doomed);
  // Only the objects that lose a component, or their place under a surviving parent, change.
  std::unordered_set<GameObject*> owners;
  for (const Component* component : retiredComponents_) {
    if (component->gameObject_ && !doomedObject(component->gameObject_))
      owners.insert(component->gameObject_);
  }
  for (GameObject* owner : owners) {
    std::erase_if(owner->components_, [&](const auto& c) { return doomed(c.get()); });
  }
  for (const GameObject* retired : retiredObjects_) {
    // The set holds the world's own objects; it is const only for the look-ups.
    auto* object = const_cast<GameObject*>(retired);
    if (object->transform_.parent() && !doomedObject(object->transform_.parent()->gameObject()))
      object->transform_.DetachFromParent();
  }
  if (!retiredObjects_.empty())
    std::erase_if(objects_, [&](const auto& object) { return doomedObject(object.get()); });
  retiredObjects_.clear();
  retiredComponents_.clear();
}

void World::RetireComponent(Component& component) {
  component.destroyed_ = true;
  if (component.enabledHookCalled_) {
    component.enabledHookCalled_ = false;
    Guarded(&component, "OnDisable", [&component] { component.OnDisable(); });
  }
  routines_.StopAllOf(&component);
  if (component.awoken_) Guarded(&component, "OnDestroy", [&component] { component.OnDestroy(); });
}

void World::RetireObject(GameObject& object, std::unordered_set<const GameObject*>& doomedObjects,
                         std::unordered_set<const Component*>& doomedComponents) {
  if (!doomedObjects.insert(&object).second) return;
  object.destroyed_ = true;
  // Children go first, then the object itself.
  std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) RetireObject(*child->gameObject(), doomedObjects, doomedComponents);
  for (auto& component : object.components_) {
    if (doomedComponents.insert(component.get()).second) RetireComponent(*component);
  }
  tweens_->KillTarget(&object);
}

void World::DestroyNow(GameObject* object) {
  if (!object || object->destroyed_) return;
  object->destroyed_ = true;
  objectsToDestroy_.push_back(object);
  RunDestructions();
}

void World::DestroyAllExceptKept() {
  std::vector<GameObject*> roots;
  for (auto& object : objects_) {
    if (!object->transform_.parent() && object->sceneHandle_ != 0) roots.push_back(object.get());
  }
  for (GameObject* root : roots) MarkForDestruction(root, 0);
  RunDestructions();
}

void World::ForEachAwakeComponent(const std::function<void(Component&)>& action) {
  ++busy_;
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->awoken_ && !component->destroyed_)
      Guarded(component, "an application event", [&] { action(*component); });
  }
  --busy_;
  RunDestructions();
}

void World::SendApplicationPause(bool paused) {
  ForEachAwakeComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  ForEachAwakeComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
  quitting_ = true;
  ForEachAwakeComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
