#pragma once

#include <memory>

#include "engine/debug.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "kit/routines/mono_events.h"

namespace NimboKit {

// A plain-object singleton that receives the engine's events through MonoEvents. T derives
// from Singleton<T> and has a default constructor that Singleton<T> can reach (public, or
// private with `friend class NimboKit::Singleton<T>`). The hooks run, on creation: Awake,
// then (subscribed to MonoEvents) AwakeSingleton, then Start.
template <class T>
class Singleton {
 public:
  // Created on first use.
  static T& instance() {
    if (!_instance) {
      _instance.reset(new T());
      static_cast<Singleton<T>&>(*_instance).Construct();
    }
    return *_instance;
  }

  // Forgets the instance, so the next use makes a new one (tests and tools).
  static void DestroyInstance() { _instance.reset(); }

  virtual ~Singleton() { Dispose(); }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Runs a routine spanning several frames on the MonoEvents component.
  engine::Coroutine StartCoroutine(engine::Routine routine) {
    if (!mono) {
      engine::Debug::LogError("Singleton: no MonoEvents to run the routine on");
      return {};
    }
    return mono->StartCoroutine(std::move(routine));
  }

  // Stops relaying engine events to this object.
  void Dispose() {
    if (MonoEvents* events = mono.get(); events && subscription_) events->Unsub(subscription_);
    subscription_ = 0;
  }

 protected:
  Singleton() = default;

  virtual void Awake() {}
  virtual void AwakeSingleton() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The component relaying engine events to this object.
  engine::Ref<MonoEvents> mono;

 private:
  void Construct() {
    Awake();
    mono = MonoEvents::instance();
    if (MonoEvents* events = mono.get()) {
      subscription_ =
          events->Sub([this] { Update(); }, [this] { FixedUpdate(); },
                      [this](bool paused) { OnApplicationPause(paused); },
                      [this](bool focused) { OnApplicationFocus(focused); }, [this] { OnApplicationQuit(); });
    }
    AwakeSingleton();
    Start();
  }

  MonoEvents::Subscription subscription_ = 0;
  static inline std::unique_ptr<T> _instance;
};

}  // namespace NimboKit
