#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"

// Line search through one cell: a flood along the row, then along the column.

namespace game {

std::optional<int32_t> Node::LineColor() const {
  const Item* piece = item.get();
  if (!piece || piece->destroying || !piece->Matchable() || !piece->node) return std::nullopt;
  return piece->color;
}

std::vector<Item*> Node::FindMatches(FIND_DIRECTION direction, int32_t matches) const {
  if (!item || !item->Matchable()) return {};
  CountedItems counted;
  int32_t color = item->color;
  if (direction != FIND_DIRECTION::COLUMN) {
    FindMoreMatches(color, counted, FIND_DIRECTION::ROW);
    if (static_cast<int32_t>(counted.size()) < matches) counted.clear();
  }
  // When the row kept its pieces this cell is counted already, so the column adds nothing.
  if (direction != FIND_DIRECTION::ROW) {
    FindMoreMatches(color, counted, FIND_DIRECTION::COLUMN);
    if (static_cast<int32_t>(counted.size()) < matches) counted.clear();
  }
  return counted.items();
}

void Node::FindMoreMatches(int32_t color, CountedItems& counted, FIND_DIRECTION direction) const {
  if (LineColor() != color) return;
  Item* piece = item.get();
  int32_t order = OrderOnBoard();
  if (counted.Contains(order)) return;
  counted.Add(order, piece);
  Node* first = direction == FIND_DIRECTION::ROW ? LeftNeighbor() : TopNeighbor();
  Node* second = direction == FIND_DIRECTION::ROW ? RightNeighbor() : BottomNeighbor();
  if (first) first->FindMoreMatches(color, counted, direction);
  if (second) second->FindMoreMatches(color, counted, direction);
}

}  // namespace game
