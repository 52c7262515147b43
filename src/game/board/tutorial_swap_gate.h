#pragma once

#include <cstdint>

#include "game/enums.h"

namespace game {

// The first tutorial levels allow, at some steps, only the swap the tutorial shows: the piece at
// board order `order` dragged in `direction` (either piece of the pair may be dragged).
bool TutorialAllowsSwap(int32_t level, int32_t step, int32_t order, SWAP_DIRECTION direction);

}  // namespace game
