#include "engine/world.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/outside_work.h"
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
  objectOrders_.clear();
  // Results of work begun in this world have nobody left to take them.
  OutsideWork::DropAll();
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
  active_ = Input::hasPendingEvents() || pendingSceneLoad_ != nullptr || OutsideWork::Pending();
  Input::ApplyQueued();
  runningHooks_ = true;
  Guarded(nullptr, "an outside work's result",
          [this] { OutsideWork::DeliverArrived(options_.settleOutsideWork); });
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
         !objectsToDestroy_.empty() || !componentsToDestroy_.empty() || routines_.NeedsNextFrame() ||
         OutsideWork::Pending();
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
  objectOrders_.push_back(object->creationOrder_);
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

void World::RegisterComponent(Component* component) {
  active_ = true;
  component->creationOrder_ = nextCreationOrder_++;
  ComponentSlot slot{component->creationOrder_, component};
  components_.push_back(slot);
  if (component->hasFixedUpdate_) fixedUpdaters_.push_back(slot);
  if (component->hasUpdate_ && component->updating_) updaters_.push_back(slot);
  pendingStarts_.push_back(component);
  startsMayBeDue_ = true;
}

void World::RunStarts() {
  // Components wait here until they are awake, active and enabled. Only a creation or a switch
  // of activity or enabling can change that, so a frame after none of those skips the list.
  if (pendingStarts_.empty() || !startsMayBeDue_) return;
  startsMayBeDue_ = false;
  // Start may create components; those wait for the next frame.
  // The batch keeps the spare list's memory; a Start that runs a nested frame gets a fresh one.
  std::vector<Component*> batch = std::move(startBatch_);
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
  batch.clear();
  startBatch_ = std::move(batch);
}

// Component::isActiveAndEnabled from the component's own fields: the two passes over every
// component of every frame read nothing else.
inline bool World::TakesFrameHooks(const Component* component) {
  return component && component->started_ && !component->destroyed_ && component->enabled_ &&
         component->objectActive_;
}

void World::RunUpdates() {
  // Components made during a pass wait for the next frame's.
  uint64_t madeBefore = nextCreationOrder_;
  size_t count = fixedUpdaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = fixedUpdaters_[i].component;
    if (TakesFrameHooks(component))
      Guarded(component, "FixedUpdate", [component] { component->FixedUpdate(); });
  }
  // The cursor follows entries added or removed during the pass (SetUpdating).
  for (updateCursor_ = 0; updateCursor_ < updaters_.size();) {
    ComponentSlot slot = updaters_[updateCursor_++];
    if (slot.order >= madeBefore) break;  // the list is in creation order: only newer ones follow
    Component* component = slot.component;
    if (TakesFrameHooks(component)) Guarded(component, "Update", [component] { component->Update(); });
  }
}

void World::SetUpdating(Component* component, bool updating) {
  auto at = std::lower_bound(updaters_.begin(), updaters_.end(), component->creationOrder_,
                             [](const ComponentSlot& slot, uint64_t order) { return slot.order < order; });
  size_t position = static_cast<size_t>(at - updaters_.begin());
  bool listed = at != updaters_.end() && at->component == component;
  if (updating && !listed) {
    updaters_.insert(at, ComponentSlot{component->creationOrder_, component});
    if (position < updateCursor_) ++updateCursor_;
  } else if (!updating && listed) {
    updaters_.erase(at);
    if (position < updateCursor_) --updateCursor_;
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
  // The batches trade memory with the request lists, so that neither allocates every frame.
  std::vector<Component*> components = std::move(componentBatch_);
  std::vector<GameObject*> objects = std::move(objectBatch_);
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    components.clear();
    components.swap(componentsToDestroy_);
    for (Component* component : components) {
      if (component->gameObject_->destroyed_) continue;  // goes with its object
      RetireComponent(*component);
    }
    objects.clear();
    objects.swap(objectsToDestroy_);
    for (GameObject* object : objects) RetireObject(*object);
  }
  components.clear();
  objects.clear();
  componentBatch_ = std::move(components);
  objectBatch_ = std::move(objects);
  if (busy_ == 0) FreeRetired();
}

namespace {

// The positions (ascending) in a list kept in creation order of the entries whose creation
// orders are in `gone` (ascending; it may hold orders the list lacks). Binary searches over the
// list's own orders find them, so no object is read.
template <class Entry, class OrderOf>
void FindRetired(const std::vector<Entry>& list, const std::vector<uint64_t>& gone, OrderOf orderOf,
                 std::vector<size_t>& positions) {
  positions.clear();
  auto earlier = [&](const Entry& entry, uint64_t order) { return orderOf(entry) < order; };
  auto from = list.begin();
  for (uint64_t order : gone) {
    from = std::lower_bound(from, list.end(), order, earlier);
    if (from == list.end()) break;
    if (orderOf(*from) == order) positions.push_back(static_cast<size_t>(from - list.begin()));
  }
}

// Removes the entries at `positions` (ascending), keeping the order of the others; each removed
// entry is handed to `removed` first.
template <class Entry, class Removed>
void EraseAt(std::vector<Entry>& list, const std::vector<size_t>& positions, Removed removed) {
  if (positions.empty()) return;
  size_t write = positions.front();
  size_t next = 0;
  for (size_t read = write; read < list.size(); ++read) {
    if (next < positions.size() && positions[next] == read) {
      ++next;
      removed(list[read]);
      continue;
    }
    if (write != read) list[write] = std::move(list[read]);
    ++write;
  }
  list.resize(write);
}

}  // namespace

// Empties the slots of the retired components; the list is compacted only once at least half
// of it is empty, so a frame's few destructions do not move the whole list.
void World::ClearRetired(std::vector<ComponentSlot>& list, size_t& empty, const std::vector<uint64_t>& gone) {
  std::vector<size_t>& positions = retiredPositions_;
  FindRetired(
      list, gone, [](const ComponentSlot& slot) { return slot.order; }, positions);
  for (size_t position : positions) {
    if (!list[position].component) continue;
    list[position].component = nullptr;
    ++empty;
  }
  if (empty * 2 < list.size()) return;
  std::erase_if(list, [](const ComponentSlot& slot) { return !slot.component; });
  empty = 0;
}

void World::FreeRetired() {
  if (retiredObjects_.empty() && retiredComponents_.empty()) return;
  std::vector<size_t>& positions = retiredPositions_;
  std::vector<uint64_t>& gone = retiredOrders_;
  gone.clear();
  for (const Component* component : retiredComponents_) gone.push_back(component->creationOrder_);
  std::sort(gone.begin(), gone.end());
  ClearRetired(components_, emptyComponentSlots_, gone);
  ClearRetired(fixedUpdaters_, emptyFixedUpdaterSlots_, gone);
  ClearRetired(updaters_, emptyUpdaterSlots_, gone);
  std::erase_if(pendingStarts_, [](const Component* c) { return c->retired_; });
  // Only the objects that lose a component, or their place under a surviving parent, change.
  std::vector<GameObject*> owners;
  for (const Component* component : retiredComponents_) {
    if (component->gameObject_ && !component->gameObject_->retired_) owners.push_back(component->gameObject_);
  }
  std::sort(owners.begin(), owners.end());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  for (GameObject* owner : owners) {
    std::erase_if(owner->components_, [](const auto& c) { return c->retired_; });
  }
  for (GameObject* object : retiredObjects_) {
    if (object->transform_.parent() && !object->transform_.parent()->gameObject()->retired_)
      object->transform_.DetachFromParent();
  }
  // Taken out of the list first and freed in list order once the list is whole again.
  gone.clear();
  for (const GameObject* object : retiredObjects_) gone.push_back(object->creationOrder_);
  std::sort(gone.begin(), gone.end());
  FindRetired(
      objectOrders_, gone, [](uint64_t order) { return order; }, positions);
  std::vector<std::unique_ptr<GameObject>> freed;
  freed.reserve(positions.size());
  EraseAt(objects_, positions,
          [&](std::unique_ptr<GameObject>& object) { freed.push_back(std::move(object)); });
  EraseAt(objectOrders_, positions, [](uint64_t) {});
  retiredObjects_.clear();
  retiredComponents_.clear();
  for (auto& object : freed) object.reset();
}

void World::RetireComponent(Component& component) {
  if (component.retired_) return;
  component.retired_ = true;
  retiredComponents_.push_back(&component);
  component.destroyed_ = true;
  if (component.enabledHookCalled_) {
    component.enabledHookCalled_ = false;
    Guarded(&component, "OnDisable", [&component] { component.OnDisable(); });
  }
  routines_.StopAllOf(&component);
  if (component.awoken_) Guarded(&component, "OnDestroy", [&component] { component.OnDestroy(); });
}

void World::RetireObject(GameObject& object) {
  if (object.retired_) return;
  object.retired_ = true;
  retiredObjects_.push_back(&object);
  object.destroyed_ = true;
  // Children go first, then the object itself.
  std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) RetireObject(*child->gameObject());
  // By index: an OnDestroy may add a component to its own dying object, which then goes too.
  for (size_t k = 0; k < object.components_.size(); ++k) RetireComponent(*object.components_[k]);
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
    Component* component = components_[i].component;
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
