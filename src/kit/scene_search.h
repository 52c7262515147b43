#pragma once

#include "engine/game_object.h"
#include "engine/world.h"

namespace NimboKit {

// The first component of type T on an active object of the loaded scenes (also the kept
// ones), in creation order; null when there is none.
template <class T>
T* FindActiveComponent() {
  if (!engine::World::Exists()) return nullptr;
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

// T on a freshly instantiated template: on its root first, else anywhere below it.
template <class T>
T* FindInCopy(engine::GameObject* copy) {
  if (!copy) return nullptr;
  if (T* own = copy->GetComponent<T>()) return own;
  return copy->GetComponentInChildren<T>(/*includeInactive=*/true);
}

}  // namespace NimboKit
