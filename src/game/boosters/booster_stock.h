#pragma once

// The stock of each booster, as kept in the player's progress store.

#include <cstdint>

#include "game/enums.h"

namespace progress {
class GameData;
}

namespace game {

// Single, column, row and rainbow breakers and the oven.
bool IsInPlayBooster(BOOSTER_TYPE type);
// Five moves, rainbow and bomb, chosen before a level starts.
bool IsBeginBooster(BOOSTER_TYPE type);
// The stock of a booster (0 for NONE).
int32_t BoosterStock(progress::GameData& data, BOOSTER_TYPE type);
// Stores a new stock of a booster (ignored for NONE).
void SaveBoosterStock(progress::GameData& data, BOOSTER_TYPE type, int64_t stock);

}  // namespace game
