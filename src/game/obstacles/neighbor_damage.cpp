#include <array>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"

// A destroyed piece damages the marshmallows, chocolate and same-coloured rock candy beside it.

namespace game {

namespace {

bool IsObstacleOrCollectible(ITEM_TYPE kind) {
  return IsMarshmallow(kind) || IsCollectible(kind) || IsGingerbread(kind) || IsChocolate(kind) ||
         IsRockCandy(kind);
}

// The pieces beside the cell, in the order up, right, down, left; missing cells and empty
// cells give null.
std::array<Item*, 4> NeighborItems(const Node* cell) {
  std::array<Node*, 4> around = {cell->TopNeighbor(), cell->RightNeighbor(), cell->BottomNeighbor(),
                                 cell->LeftNeighbor()};
  std::array<Item*, 4> pieces{};
  for (size_t k = 0; k < around.size(); ++k) pieces[k] = around[k] ? around[k]->item.get() : nullptr;
  return pieces;
}

template <typename Takes>
void DestroyNeighborsWhere(const Node* cell, Takes takes) {
  for (Item* piece : NeighborItems(cell))
    if (piece && takes(*piece)) piece->Destroy(false);
}

}  // namespace

void Board::DestroyNeighborItems(Item* item) {
  if (!item || !item->node || state == GAME_STATE::PRE_WIN_AUTO_PLAYING) return;
  if (IsObstacleOrCollectible(item->type)) return;
  const Node* cell = item->node;
  int32_t color = item->color;
  DestroyNeighborsWhere(cell, [](const Item& piece) { return IsMarshmallow(piece.type); });
  DestroyNeighborsWhere(cell, [](const Item& piece) { return IsChocolate(piece.type); });
  DestroyNeighborsWhere(
      cell, [color](const Item& piece) { return IsRockCandy(piece.type) && piece.color == color; });
}

}  // namespace game
