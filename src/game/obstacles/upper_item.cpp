#include "game/obstacles/upper_item.h"

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"

// The walk up from a cell steps over cells without tiles and pass-through cells; the first
// cell that holds pieces decides.

namespace game {
namespace obstacles {

UpperLook LookUp(const Node& cell) {
  const Node* below = &cell;
  for (const Node* above = cell.TopNeighbor(); above; below = above, above = above->TopNeighbor()) {
    if (!above->CanStoreItem()) continue;
    Item* piece = above->item.get();
    if (piece && piece->Movable()) return {piece, false};
    // Blocked: an empty or fixed cell. The piece of the cell just below answers, which may be
    // none (a pass-through cell) but is never "off the board".
    return {below->item.get(), false};
  }
  return {nullptr, true};
}

}  // namespace obstacles

Item* Board::GetUpperItem(const Node* cell) const {
  return cell ? obstacles::LookUp(*cell).piece : nullptr;
}

}  // namespace game
