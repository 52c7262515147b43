#include "game/board/tutorial_swap_gate.h"

namespace game {

namespace {

struct ShownSwap {
  int32_t level, step, order;
  SWAP_DIRECTION direction;
};

// Cell orders fit the boards of these levels (9 columns in level 1, 7 in level 2, 8 in level 3).
constexpr ShownSwap kShownSwaps[] = {
    {1, 2, 5, SWAP_DIRECTION::BOTTOM},  {1, 2, 14, SWAP_DIRECTION::TOP},
    {2, 1, 10, SWAP_DIRECTION::BOTTOM}, {2, 1, 17, SWAP_DIRECTION::TOP},
    {2, 2, 19, SWAP_DIRECTION::BOTTOM}, {2, 2, 26, SWAP_DIRECTION::TOP},
    {3, 1, 14, SWAP_DIRECTION::BOTTOM}, {3, 1, 22, SWAP_DIRECTION::TOP},
    {3, 2, 38, SWAP_DIRECTION::BOTTOM}, {3, 2, 46, SWAP_DIRECTION::TOP},
    {3, 3, 18, SWAP_DIRECTION::BOTTOM}, {3, 3, 26, SWAP_DIRECTION::TOP},
    {3, 4, 26, SWAP_DIRECTION::BOTTOM}, {3, 4, 34, SWAP_DIRECTION::TOP},
    {4, 1, 36, SWAP_DIRECTION::RIGHT},  {4, 1, 37, SWAP_DIRECTION::LEFT},
    {4, 2, 52, SWAP_DIRECTION::RIGHT},  {4, 2, 53, SWAP_DIRECTION::LEFT},
    {5, 1, 42, SWAP_DIRECTION::RIGHT},  {5, 1, 43, SWAP_DIRECTION::LEFT},
    {6, 1, 45, SWAP_DIRECTION::RIGHT},  {6, 1, 46, SWAP_DIRECTION::LEFT},
};

}  // namespace

bool TutorialAllowsSwap(int32_t level, int32_t step, int32_t order, SWAP_DIRECTION direction) {
  bool gatedStep = false;
  for (const ShownSwap& shown : kShownSwaps) {
    if (shown.level != level || shown.step != step) continue;
    gatedStep = true;
    if (shown.order == order && shown.direction == direction) return true;
  }
  // Steps that show no swap leave the player free.
  return !gatedStep;
}

std::optional<std::pair<int32_t, int32_t>> TutorialShownSwap(int32_t level, int32_t step) {
  // Each pair is listed once from each of its two cells.
  std::optional<int32_t> first;
  for (const ShownSwap& shown : kShownSwaps) {
    if (shown.level != level || shown.step != step) continue;
    if (!first) {
      first = shown.order;
    } else {
      return std::pair{*first, shown.order};
    }
  }
  return std::nullopt;
}

}  // namespace game
