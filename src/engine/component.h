#pragma once

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;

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

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHookCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;          // Destroy was requested
  // A copy of the object's activeInHierarchy, kept by the object, so that the per-frame passes
  // over every component need not visit every object as well.
  bool objectActive_ = true;
  // Whether the class overrides FixedUpdate / Update: the frame's passes visit only those that do.
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  uint64_t creationOrder_ = 0;
};

}  // namespace engine
