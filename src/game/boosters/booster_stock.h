#pragma once

// The stock of each in-play booster, as kept in the player's progress store.

#include <cstdint>

#include "game/enums.h"

namespace progress {
class GameData;
}

namespace game {

// Single, column, row and rainbow breakers and the oven.
bool IsInPlayBooster(BOOSTER_TYPE type);
// The stock of an in-play booster (0 for any other type).
int32_t BoosterStock(progress::GameData& data, BOOSTER_TYPE type);
// Stores a new stock of an in-play booster (ignored for any other type).
void SaveBoosterStock(progress::GameData& data, BOOSTER_TYPE type, int64_t stock);

}  // namespace game
