#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/obstacles/objective_slots.h"
#include "game/turn/objective_kinds.h"

// A collectible at an exit leaves the board while its colour still counts: one per call, so that
// each leaves in its own cascade step.

namespace game {

namespace {

bool Listed(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool AtExit(const Board& board, const Node& cell) {
  const LevelLoader& level = LevelLoader::instance();
  bool bottom = cell.i == board.rowCount() - 1;
  return (bottom && Listed(level.collectibleCollectColumnMarkers, cell.j)) ||
         Listed(level.collectibleCollectNodeMarkers, cell.OrderOnBoard());
}

}  // namespace

bool Board::CollectCollectible() {
  if (!obstacles::HasObjective(TARGET_TYPE::COLLECTIBLE)) return false;
  std::array<int32_t*, 4> left = TargetsLeft();
  std::array<int32_t, 4> remaining = {*left[0], *left[1], *left[2], *left[3]};
  for (Node* cell : nodes) {
    Item* piece = cell->item.get();
    // One already leaving is still in its cell until its shrink ends: it counted already.
    if (!piece || !piece->IsCollectible() || piece->destroying || !AtExit(*this, *cell)) continue;
    if (FirstOpenSlot(obstacles::LevelSlots(), remaining, TARGET_TYPE::COLLECTIBLE, piece->color) == 0)
      continue;
    CollectedKind kind = CollectedCollectible(piece->color);
    if (std::optional<std::string> stored =
            itemsStorage ? itemsStorage->FindSpriteByItemType(piece->type) : std::nullopt)
      kind.picture = *stored;
    CollectTarget(kind, cell, piece->transform().position());
    piece->Destroy(true);
    return true;
  }
  return false;
}

}  // namespace game
