/*
 * Keeps each object's cached activity in step with its parents and runs the component hooks that
 * follow from a change. A change takes two passes: the flags of the whole subtree are refreshed
 * first, then PropagateActivation calls the hooks, so a hook sees settled flags. Attach does the
 * same for one new component. Objects belong to the current World, and lookups scan its list.
 */
#include "engine/game_object.h"

#include "engine/world.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

bool GameObject::ComputeActiveInHierarchy() const {
  const Transform* parent = transform_.parent();
  // Reads the parent's cached flag instead of climbing to the root, so a parent must be refreshed
  // before its children.
  return activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
  bool wasActive = activeInHierarchy_;
  activeInHierarchy_ = ComputeActiveInHierarchy();
  if (!wasActive && activeInHierarchy_ && World::Exists()) World::Current().NoteStartsMayBeDue();
  // Components hold a copy of the flag, which has to be renewed here with the object's own.
  for (const auto& component : components_) component->objectActive_ = activeInHierarchy_;
  for (Transform* child : transform_.children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Under an inactive parent only activeSelf_ changes: the hierarchy flag stays false on both
  // sides and no hooks run.
  if (wasActive != activeInHierarchy_) PropagateActivation(activeInHierarchy_);
}

void GameObject::PropagateActivation(bool nowActive) {
  if (destroyed_) return;
  // Components added by these hooks are handled by Attach itself.
  size_t count = components_.size();
  // Goes by index because a hook may add components and make the vector reallocate, which would
  // break iterators.
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i].get();
    if (component->destroyed_) continue;
    if (nowActive) {
      if (!component->awoken_) {
        // Set before the call, so an Awake that switches the object off and on again does not run
        // twice.
        component->awoken_ = true;
        World::Current().NoteStartsMayBeDue();
        Guarded(component, "Awake", [component] { component->Awake(); });
      }
      // Awake may have disabled or destroyed the component or deactivated the object, so all of it
      // is checked afterwards.
      if (component->enabled_ && !component->enabledHookCalled_ && !component->destroyed_ &&
          activeInHierarchy()) {
        component->enabledHookCalled_ = true;
        Guarded(component, "OnEnable", [component] { component->OnEnable(); });
      }
    } else {
      // The engine it models stops an object's routines when it is deactivated.
      World::Current().routines().StopAllOf(component);
      // OnDisable goes only to components that had their OnEnable, which keeps the two paired.
      if (component->enabledHookCalled_) {
        component->enabledHookCalled_ = false;
        Guarded(component, "OnDisable", [component] { component->OnDisable(); });
      }
    }
  }
  // Copied because hooks may reparent children while the loop runs.
  std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    // A child switched off by itself was inactive before and stays so; its subtree gets no hooks.
    if (child->gameObject()->activeSelf_) child->gameObject()->PropagateActivation(nowActive);
  }
}

void GameObject::OnParentChanged(bool wasActive) {
  if (transform_.parent()) sceneHandle_ = transform_.parent()->gameObject()->sceneHandle_;
  // Moving under an inactive parent (or out of one) switches the subtree like SetActive.
  RefreshActiveInHierarchy();
  if (wasActive != activeInHierarchy_) PropagateActivation(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->objectActive_ = activeInHierarchy_;
  // Most objects carry a few components: room for them at once spares the list's regrowth.
  if (components_.empty()) components_.reserve(4);
  components_.push_back(std::move(component));
  // The owner is set and the component registered before Awake, which may use both. On an inactive
  // object the hooks wait for PropagateActivation.
  World::Current().RegisterComponent(raw);
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    World::Current().NoteStartsMayBeDue();
    Guarded(raw, "Awake", [raw] { raw->Awake(); });
    // If Awake toggled the object's activity, PropagateActivation may already have called
    // OnEnable; the flag prevents a second call.
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy() && !raw->enabledHookCalled_) {
      raw->enabledHookCalled_ = true;
      Guarded(raw, "OnEnable", [raw] { raw->OnEnable(); });
    }
  }
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
  GameObject* object = World::Current().AdoptObject(std::make_unique<GameObject>(std::move(objectName)));
  if (parent) object->transform_.SetParent(parent, false);
  return object;
}

GameObject* GameObject::Find(std::string_view objectName) {
  size_t slash = objectName.find('/');
  // For "A/B/C" the head is "A" and "B/C" is looked up below it; without a slash the head is the
  // whole name. A root that lacks the rest of the path does not end the search, as a later root
  // may have it.
  std::string_view head = objectName.substr(0, slash);
  for (const auto& object : World::Current().objects()) {
    if (object->destroyed_ || object->name != head || !object->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return object.get();
    if (object->transform_.parent()) continue;  // a path starts at a root
    if (Transform* found = object->transform_.Find(objectName.substr(slash + 1));
        found && found->gameObject()->activeInHierarchy())
      return found->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view objectTag) {
  for (const auto& object : World::Current().objects()) {
    if (!object->destroyed_ && object->tag == objectTag && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

void GameObject::Destroy(GameObject* object, float delay) {
  World::Current().MarkForDestruction(object, delay);
}

void GameObject::Destroy(Component* component) {
  World::Current().MarkForDestruction(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = &object->transform_;
  while (root->parent()) root = root->parent();
  // Scene handle 0 is the kept scene; the whole tree moves with its root.
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->sceneHandle_ = 0;
    for (Transform* child : t->children()) stack.push_back(child);
  }
}

}  // namespace engine
