#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"

namespace game {

// Copies of one template, recycled: a copy is free while it is inactive, and the effect that
// uses it deactivates itself when it ends. The copies live under a holder object that is kept
// across scenes.
class Pool {
 public:
  Pool(std::string original, int32_t initialSize);

  // A free copy, still inactive: the caller positions and activates it. Null when the template
  // does not exist.
  engine::GameObject* Get();
  void FreeAll();
  void Dispose();

  std::string m_Original;  // template resource name
  engine::Ref<engine::GameObject> _parent;
  std::vector<engine::Ref<engine::GameObject>> _pool;
  int32_t _pointer = 0;
  int32_t _pointerIncrement = 0;

 private:
  // Rebuilds the holder when it is gone (a new world), dropping copies that went with it.
  void EnsureHolder();
  engine::GameObject* CreateCopy();
  int32_t initialSize_;
};

}  // namespace game
