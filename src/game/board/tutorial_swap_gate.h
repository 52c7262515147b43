#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/enums.h"

namespace game {

// The first tutorial levels allow, at some steps, only the swap the tutorial shows: the piece at
// board order `order` dragged in `direction` (either piece of the pair may be dragged).
bool TutorialAllowsSwap(int32_t level, int32_t step, int32_t order, SWAP_DIRECTION direction);

// The board orders of the two cells whose swap that step shows (for the overlay's arrow); none
// when the step leaves the player free.
std::optional<std::pair<int32_t, int32_t>> TutorialShownSwap(int32_t level, int32_t step);

}  // namespace game
