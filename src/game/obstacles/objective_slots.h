#pragma once

#include <array>

#include "game/enums.h"
#include "game/level_loader.h"

// The level's four objective slots, read once for the obstacle rules.

namespace game::obstacles {

inline std::array<LevelTarget, 4> LevelSlots() {
  const LevelLoader& level = LevelLoader::instance();
  return {level.Target(1), level.Target(2), level.Target(3), level.Target(4)};
}

inline bool HasObjective(TARGET_TYPE type) {
  for (const LevelTarget& slot : LevelSlots())
    if (slot.type == type) return true;
  return false;
}

}  // namespace game::obstacles
