#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;

// Every component class gets a small number the first time one is made, so that type tests on
// components are a comparison or a table look-up instead of a dynamic_cast.
int NextComponentClassId();
template <class T>
int ComponentClassId() {
  static const int id = NextComponentClassId();
  return id;
}

// Behaviour attached to a scene object. The world calls the hooks:
// Awake when the component first becomes active, OnEnable/OnDisable as it is switched,
// Start before its first Update, FixedUpdate and Update every frame while active and
// enabled, OnDestroy when it or its object is destroyed, and the application hooks.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine up to its first wait now, then on later frames; it stops when this
  // component or its object is destroyed or deactivated.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Whether the world calls Update (on by default). A component whose Update has nothing to do
  // most of the time switches it off meanwhile: the frame's pass then skips it at no cost.
  // Update order among the components that update stays creation order; one switched on during
  // the pass gets its Update in that pass when its turn is still to come.
  void SetUpdating(bool updating);
  bool updating() const { return updating_; }

  // The number of the class this component was made as (0: not made by AddComponent).
  int classId() const { return classId_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHookCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;          // Destroy was requested
  bool retired_ = false;            // its destruction hooks ran; freed at the end of the frame
  // A copy of the object's activeInHierarchy, kept by the object, so that the per-frame passes
  // over every component need not visit every object as well.
  bool objectActive_ = true;
  // Whether the class overrides FixedUpdate / Update: the frame's passes visit only those that do.
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  bool updating_ = true;  // see SetUpdating
  uint64_t creationOrder_ = 0;
  int classId_ = 0;
};

// The component as a T, or null when it is none; the same answer as dynamic_cast.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    if (!component) return nullptr;
    int id = component->classId();
    if (id == ComponentClassId<T>()) return static_cast<T*>(component);
    if (id == 0) return dynamic_cast<T*>(component);
    if constexpr (std::is_final_v<T>) {
      return nullptr;
    } else {
      // Whether each class derives from T, learnt from one dynamic_cast per class.
      enum Answer : uint8_t { Unknown, Derives, Unrelated };
      static std::vector<Answer> answers;
      if (static_cast<size_t>(id) >= answers.size()) answers.resize(static_cast<size_t>(id) + 1, Unknown);
      Answer& answer = answers[static_cast<size_t>(id)];
      if (answer == Unknown) answer = dynamic_cast<T*>(component) ? Derives : Unrelated;
      return answer == Derives ? static_cast<T*>(component) : nullptr;
    }
  }
}

}  // namespace engine
