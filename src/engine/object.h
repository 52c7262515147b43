#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared liveness record of an engine object. References that outlive a frame hold it,
// so a destroyed object reads as "gone" instead of leaving a dangling pointer.
struct ObjectLife {
  bool alive = true;
};

// Base of scene objects and components: a unique instance id and a liveness record.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int64_t GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 private:
  int64_t instanceId_;
  std::shared_ptr<ObjectLife> life_;
};

// A checked reference to an engine object: reads as null once the object is freed.
// Hold one wherever a pointer must survive into later frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: allows `ref = nullptr`
  Ref(T* object) : object_(object) {  // NOLINT: implicit from a live pointer, like the engine API it models
    if (object) life_ = object->life();
  }

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  template <class U>
  friend bool operator==(const Ref& a, U* b) {
    return a.get() == b;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
