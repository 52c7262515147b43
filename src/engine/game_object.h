#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

// A scene object: a name, an active flag, a transform and components. Objects are owned by
// the world; Destroy frees them at the end of the frame.
class GameObject : public Object {
 public:
  explicit GameObject(std::string objectName);
  ~GameObject() override;

  std::string name;
  std::string tag;
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date on every activation and parent change, so the per-frame checks are cheap.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  int sceneHandle() const { return sceneHandle_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // A class that does not override a hook names Component's own.
    using Hook = void (Component::*)();
    raw->hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
    raw->hasUpdate_ = !std::is_same_v<decltype(&T::Update), Hook>;
    raw->classId_ = ComponentClassId<T>();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = ComponentAs<T>(component.get()); match && !component->destroyed_) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Creates an object in the active scene, optionally under a parent.
  static GameObject* Create(std::string objectName, Transform* parent = nullptr);
  // The first active object with this name (or "Parent/Child" path), in creation order.
  static GameObject* Find(std::string_view objectName);
  static GameObject* FindWithTag(std::string_view objectTag);
  // Marks for destruction at the end of this frame (or after `delay` seconds of game time).
  static void Destroy(GameObject* object, float delay = 0);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(GameObject* object);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged(bool wasActive);
  bool ComputeActiveInHierarchy() const;
  void RefreshActiveInHierarchy();
  // Runs Awake/OnEnable or OnDisable across the subtree after an activity change.
  void PropagateActivation(bool nowActive);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : components_) {
      if (auto* match = ComponentAs<T>(component.get()); match && !component->destroyed_)
        found.push_back(match);
    }
    for (Transform* child : transform_.children())
      child->gameObject()->CollectInChildren<T>(found, includeInactive);
  }

  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool retired_ = false;  // its destruction hooks ran; freed at the end of the frame
  int sceneHandle_ = 0;
  uint64_t creationOrder_ = 0;
};

}  // namespace engine
