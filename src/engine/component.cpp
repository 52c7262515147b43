/*
 * Implements the switching of components and their link to the world's update pass and routines.
 * State flags are changed before a hook or the world is called, so code reached from there sees
 * the new state.
 */
#include "engine/component.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {
int componentClassCount = 0;
}

// Counting starts at 1, because 0 marks a component not made by AddComponent.
int NextComponentClassId() {
  return ++componentClassCount;
}

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (value && World::Exists()) World::Current().NoteStartsMayBeDue();
  if (!awoken_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  // enabledHookCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and neither runs
  // twice in a row.
  if (value && !enabledHookCalled_) {
    enabledHookCalled_ = true;
    Guarded(this, "OnEnable", [this] { OnEnable(); });
  } else if (!value && enabledHookCalled_) {
    enabledHookCalled_ = false;
    Guarded(this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::SetUpdating(bool updating) {
  if (updating_ == updating) return;
  updating_ = updating;
  // Before registration the world reads the flag itself.
  if (creationOrder_ != 0 && hasUpdate_ && World::Exists()) World::Current().SetUpdating(this, updating);
}

Coroutine Component::StartCoroutine(Routine routine) {
  // Only the object's active state is tested, not enabled_, so a disabled component can still
  // start a routine. A refused start returns an empty Coroutine.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                      (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive");
    return {};
  }
  return World::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
  World::Current().routines().Stop(routine);
}

void Component::StopAllCoroutines() {
  World::Current().routines().StopAllOf(this);
}

}  // namespace engine
