#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "game/enums.h"

namespace game {
class Board;
}

namespace app {

enum class BotPolicy { Random, Greedy };
std::string_view ToName(BotPolicy policy);
std::optional<BotPolicy> BotPolicyFromName(std::string_view name);

// A swap of the piece at (i, j) with its neighbour in `direction` that the board would let
// stand, with greedy's estimates of what it does.
struct BotSwap {
  int32_t i = 0;
  int32_t j = 0;
  game::SWAP_DIRECTION direction = game::SWAP_DIRECTION::NONE;
  bool special = false;       // two special pieces: a combination
  int32_t objectiveGain = 0;  // pieces and layers in what it clears that open objectives need
  int32_t scoreGain = 0;      // rough score of what it clears
};

// Every swap of a resting board that would stand, in board order (right, then down, of each
// cell), judged on a copy of the board's pieces with the two exchanged, by the rules of the
// board's line search: nothing on the board changes. Swaps a running tutorial forbids are left
// out.
std::vector<BotSwap> StandingSwaps(const game::Board& board);

// The policy's pick (swaps must not be empty): random takes any uniformly; greedy the most
// objective gain, then score, ties drawn at random.
const BotSwap& ChooseSwap(BotPolicy policy, const std::vector<BotSwap>& swaps, engine::Random& random);

}  // namespace app
