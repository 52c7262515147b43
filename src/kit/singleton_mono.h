#pragma once

#include <string>
#include <type_traits>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "kit/scene_search.h"

// A component of which exactly one lives: found in the loaded scenes or created on first
// use, and kept across scene loads. T derives from SingletonMono<T> and gives its simple
// class name, which C++ cannot tell by itself:
//   class HelperMono : public SingletonMono<HelperMono> {
//    public:
//     static constexpr const char* kName = "HelperMono";
//   };
// The name is the name of the object created for it, and the engine template registered
// under it (engine::Resources::RegisterTemplate(kName, ...)) stands for the engine's
// "loaded objects of type T outside any scene": when one exists it is copied instead.
// Deriving classes put their set-up in AwakeSingleton, not in Awake; overrides of
// OnDestroy and OnApplicationQuit call the base first.
template <class T>
class SingletonMono : public engine::Component {
 public:
  // The one T, found or created on demand; none only in the frame in which the last one was
  // destroyed (and when there is no world).
  static T* instance() {
    static_assert(std::is_base_of_v<SingletonMono<T>, T>, "T derives from SingletonMono<T>");
    if (T* recorded = _instance.get()) return recorded;
    if (!engine::World::Exists() || _destroyedTime == Now()) return nullptr;
    if (T* found = NimboKit::FindActiveComponent<T>()) {
      _instance = found;
      return found;
    }
    if (engine::Resources::HasTemplate(T::kName)) {
      engine::GameObject* copy = engine::Resources::Instantiate(T::kName);
      if (T* fromTemplate = NimboKit::FindInCopy<T>(copy)) {
        _instance = fromTemplate;
        engine::GameObject::DontDestroyOnLoad(copy);
        return fromTemplate;
      }
      engine::Debug::LogError(std::string("The template ") + T::kName + " has no " + T::kName + " component");
      if (copy) engine::GameObject::Destroy(copy);
    }
    engine::GameObject* object = engine::GameObject::Create(T::kName);
    engine::GameObject::DontDestroyOnLoad(object);
    T* created = object->AddComponent<T>();
    if (!_instance) _instance = created;  // added to an active object, Awake has recorded it already
    return _instance.get();
  }

  // Frame-clock seconds (unscaled, so a stopped time scale cannot block re-creation) at
  // which the last T was destroyed; -1 while none was.
  static inline float _destroyedTime = -1;
  // Set when the application quits; deriving classes then skip work reaching other singletons.
  bool IsQuitting = false;

  // Creation handling: the first T becomes the instance; a later one is switched off and
  // destroyed without AwakeSingleton.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!_instance) {
      _instance = self;
      _destroyedTime = -1;
      engine::GameObject::DontDestroyOnLoad(gameObject());
    } else if (_instance.get() != self) {
      gameObject()->SetActive(false);
      engine::GameObject::Destroy(gameObject());
      return;
    }
    AwakeSingleton();
  }

  void OnApplicationQuit() override { IsQuitting = true; }

  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) _instance = nullptr;
    _destroyedTime = Now();
  }

 protected:
  // Called once on the object that becomes the instance, at the end of its creation handling.
  virtual void AwakeSingleton() {}

 private:
  static float Now() { return engine::Time::unscaledTime(); }
  // A checked reference: it reads as none once the object is freed, also with its world.
  static inline engine::Ref<T> _instance;
};
