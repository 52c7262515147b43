#pragma once

#include <cstdint>

namespace engine {

// Liveness record of an engine object, shared by the object and every reference to it, so a
// destroyed object reads as "gone" instead of leaving a dangling pointer. Engine objects live on
// the main thread only, so the holders are counted without atomics; freed records are recycled.
struct ObjectLife {
  bool alive = true;
  uint32_t holders = 0;

  static ObjectLife* Acquire();
  static void Recycle(ObjectLife* life);
};

// One counted hold on a liveness record; empty when default-made.
class LifeLink {
 public:
  LifeLink() = default;
  explicit LifeLink(ObjectLife* life) : life_(life) { Hold(); }
  LifeLink(const LifeLink& other) : life_(other.life_) { Hold(); }
  LifeLink(LifeLink&& other) noexcept : life_(other.life_) { other.life_ = nullptr; }
  LifeLink& operator=(const LifeLink& other) {
    if (life_ != other.life_) {
      Drop();
      life_ = other.life_;
      Hold();
    }
    return *this;
  }
  LifeLink& operator=(LifeLink&& other) noexcept {
    if (this != &other) {
      Drop();
      life_ = other.life_;
      other.life_ = nullptr;
    }
    return *this;
  }
  ~LifeLink() { Drop(); }

  bool alive() const { return life_ && life_->alive; }
  explicit operator bool() const { return life_ != nullptr; }
  ObjectLife* record() const { return life_; }

 private:
  void Hold() {
    if (life_) ++life_->holders;
  }
  void Drop() {
    if (life_ && --life_->holders == 0) ObjectLife::Recycle(life_);
    life_ = nullptr;
  }

  ObjectLife* life_ = nullptr;
};

// Base of scene objects and components: a unique instance id and a liveness record.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int64_t GetInstanceID() const { return instanceId_; }
  const LifeLink& life() const { return life_; }

 private:
  int64_t instanceId_;
  LifeLink life_;
};

// A checked reference to an engine object: reads as null once the object is freed.
// Hold one wherever a pointer must survive into later frames (on the main thread).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: allows `ref = nullptr`
  Ref(T* object) : object_(object) {  // NOLINT: implicit from a live pointer, like the engine API it models
    if (object) life_ = object->life();
  }

  T* get() const { return life_.alive() ? object_ : nullptr; }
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
  LifeLink life_;
};

}  // namespace engine
