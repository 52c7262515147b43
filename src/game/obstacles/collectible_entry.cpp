#include <array>
#include <vector>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/obstacles/objective_slots.h"

// Collectibles that may enter with the refill: as many of each colour as its objective still
// needs beyond those already on the board, while the board holds fewer than the level allows.

namespace game {

ITEM_TYPE Board::ColorToCollectible(int32_t color) {
  return CollectibleOfNumber(color);
}

int32_t Board::CollectibleOnBoard(int32_t color) const {
  int32_t count = 0;
  for (const Node* cell : nodes) {
    const Item* piece = cell->item.get();
    if (piece && piece->IsCollectible() && (color == 0 || piece->color == color)) ++count;
  }
  return count;
}

std::vector<ITEM_TYPE> Board::CheckGenerateCollectible() {
  if (!obstacles::HasObjective(TARGET_TYPE::COLLECTIBLE)) return {};
  if (CollectibleOnBoard(0) >= LevelLoader::instance().collectibleMaxOnBoard) return {};
  std::array<LevelTarget, 4> slots = obstacles::LevelSlots();
  std::array<int32_t*, 4> left = TargetsLeft();
  std::vector<ITEM_TYPE> kinds;
  for (size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].type != TARGET_TYPE::COLLECTIBLE) continue;
    ITEM_TYPE kind = ColorToCollectible(slots[k].color);
    int32_t missing = *left[k] - CollectibleOnBoard(slots[k].color);
    if (kind == ITEM_TYPE::NONE) continue;
    for (int32_t n = 0; n < missing; ++n) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace game
