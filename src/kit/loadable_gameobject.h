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

// Implemented by every LoadableGameobject class.
class ILoadableGameobject {
 public:
  virtual ~ILoadableGameobject() = default;
  // Called once on an instance that LoadableGameobject has just created.
  virtual void OnInitialize() = 0;
};

// A component made from a template (popups and panels) when first asked for, and not kept
// across scene loads. T derives from LoadableGameobject<T> and ILoadableGameobject and gives
// its simple class name as `static constexpr const char* kName`. The template is the engine
// template "<kName>/<kName>"; failing that, the one registered under "<kName>" stands for the
// engine's loaded objects of type T outside any scene; failing both, a bare object is made.
// Overrides of OnDestroy call the base first.
template <class T>
class LoadableGameobject : public engine::Component {
 public:
  static T* Instance() {
    static_assert(std::is_base_of_v<LoadableGameobject<T>, T>, "T derives from LoadableGameobject<T>");
    static_assert(std::is_base_of_v<ILoadableGameobject, T>, "T implements ILoadableGameobject");
    if (!engine::World::Exists() || _destroyedTime == Now()) return nullptr;
    // A freed object reads as none, so a recorded instance whose object is gone is forgotten.
    if (T* recorded = _instance.get()) return recorded;
    if (T* found = NimboKit::FindActiveComponent<T>()) {
      _instance = found;
      return found;
    }
    T* created = nullptr;
    const std::string name = T::kName;
    for (const std::string& templateName : {name + "/" + name, name}) {
      if (!engine::Resources::HasTemplate(templateName)) continue;
      engine::GameObject* copy = engine::Resources::Instantiate(templateName);
      created = NimboKit::FindInCopy<T>(copy);
      if (created) break;
      engine::Debug::LogError("The template " + templateName + " has no " + name + " component");
      if (copy) engine::GameObject::Destroy(copy);
    }
    if (!created) created = engine::GameObject::Create(name)->AddComponent<T>();  // at the origin, scale 1
    _instance = created;
    static_cast<ILoadableGameobject*>(created)->OnInitialize();
    return _instance.get();
  }

  // Frame-clock seconds (unscaled) at which the last T was destroyed; -1 while none was.
  static inline float _destroyedTime = -1;

  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) _instance = nullptr;
    _destroyedTime = Now();
  }

 private:
  static float Now() { return engine::Time::unscaledTime(); }
  static inline engine::Ref<T> _instance;
};
