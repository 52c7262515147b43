#include <algorithm>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"

// Which breaker a line leaves, and on which cell. The first decision for a cell wins: once a
// piece of a list has a pending kind, the list is left alone.

namespace game {

namespace {

bool Contains(const MatchList& list, const Item* piece) {
  return piece && std::find(list.begin(), list.end(), piece) != list.end();
}

Item* PieceAt(const Node* cell) {
  return cell ? cell->item.get() : nullptr;
}

// A caged piece keeps its place when hit (the cage breaks instead), so a pending kind on it
// would turn up much later, out of its match.
bool Anchorable(const Item* piece) {
  return piece && piece->node && !piece->node->cage;
}

bool AnyPending(const MatchList& list) {
  return std::any_of(list.begin(), list.end(), [](const Item* p) { return p->next != ITEM_TYPE::NONE; });
}

// The piece whose cell comes first in board order (topmost, then leftmost).
Item* FirstInBoardOrder(const MatchList& list) {
  Item* first = nullptr;
  for (Item* piece : list) {
    if (piece->node && (!first || piece->node->OrderOnBoard() < first->node->OrderOnBoard())) first = piece;
  }
  return first;
}

// The chosen piece, or when its cage would absorb the hit the first uncaged one in board order.
Item* UncagedChoice(const MatchList& list, Item* chosen) {
  if (Anchorable(chosen)) return chosen;
  MatchList sorted = list;
  std::sort(sorted.begin(), sorted.end(),
            [](const Item* a, const Item* b) { return a->node->OrderOnBoard() < b->node->OrderOnBoard(); });
  auto free = std::find_if(sorted.begin(), sorted.end(), Anchorable);
  return free == sorted.end() ? nullptr : *free;
}

// p lies inside its vertical line, or the vertical line runs on from p (up or down) while p lies
// inside the horizontal one: a T or + shape.
bool InsideCrossing(const Item& p, const MatchList& column, const MatchList& row) {
  const Node* cell = p.node;
  const Node* top = cell->TopNeighbor();
  const Node* bottom = cell->BottomNeighbor();
  if (!top || !bottom) return false;
  if (Contains(column, PieceAt(top)) && Contains(column, PieceAt(bottom))) return true;
  const Node* left = cell->LeftNeighbor();
  const Node* right = cell->RightNeighbor();
  bool insideRow = left && right && Contains(row, PieceAt(left)) && Contains(row, PieceAt(right));
  if (!insideRow) return false;
  const Node* aboveTop = top->TopNeighbor();
  if (aboveTop && Contains(column, PieceAt(top)) && Contains(column, PieceAt(aboveTop))) return true;
  const Node* belowBottom = bottom->BottomNeighbor();
  return belowBottom && Contains(column, PieceAt(bottom)) && Contains(column, PieceAt(belowBottom));
}

}  // namespace

void Board::SetColRowBreakerCombine(const MatchList& list) {
  if (list.empty() || AnyPending(list)) return;
  Item* anchor = FirstInBoardOrder(list);
  if (!anchor) return;
  ITEM_TYPE kind = ITEM_TYPE::NONE;
  if (Contains(list, PieceAt(anchor->node->RightNeighbor()))) {
    kind = ColumnBreakerOfColor(anchor->color);
  } else if (Contains(list, PieceAt(anchor->node->BottomNeighbor()))) {
    kind = RowBreakerOfColor(anchor->color);
  }
  if (Item* chosen = UncagedChoice(list, anchor); chosen && kind != ITEM_TYPE::NONE) chosen->next = kind;
}

void Board::SetRainbowCombine(const MatchList& list) {
  if (list.size() < 3 || AnyPending(list)) return;
  Item* anchor = FirstInBoardOrder(list);
  if (!anchor) return;
  Item* chosen = nullptr;
  if (Contains(list, PieceAt(anchor->node->RightNeighbor()))) {
    chosen = list[2];  // the middle of a horizontal line of five
  } else if (Contains(list, PieceAt(anchor->node->BottomNeighbor()))) {
    chosen = anchor;
  }
  if (chosen) chosen = UncagedChoice(list, chosen);
  if (chosen) chosen->next = ITEM_TYPE::COOKIE_RAINBOW;
}

void Board::SetBombBreakerOrXBreakerCombine(const std::vector<MatchList>& rowMatches) {
  for (const MatchList& row : rowMatches) {
    for (Item* p : row) {
      if (!p->node || p->next != ITEM_TYPE::NONE) continue;
      MatchList column = p->node->FindMatches(FIND_DIRECTION::COLUMN, 3);
      if (column.size() < 3) continue;
      // The kind is the crossing's; a caged crossing hands it to the shape's first free piece.
      MatchList shape = row;
      for (Item* piece : column)
        if (!Contains(shape, piece)) shape.push_back(piece);
      // A caged crossing is met again by every later search of this pass: once one of its
      // shape's pieces holds a breaker, the shape has had its one.
      if (!Anchorable(p) && AnyPending(shape)) continue;
      Item* chosen = UncagedChoice(shape, p);
      bool cross = InsideCrossing(*p, column, row);
      if (chosen) chosen->next = cross ? XBreakerOfColor(p->color) : BombBreakerOfColor(p->color);
      if (cross) return;
    }
  }
}

void Item::ChooseSwapBreaker(int32_t m1, int32_t m2) {
  Item* partner = swapItem.get();
  if (!partner || !node || !partner->node) return;
  engine::Vector3 direction = node->Position() - partner->node->Position();
  if (m1 == 4) {
    next = GetColRowBreaker(type, direction.x, direction.y);
  } else if (m2 == 4) {
    partner->next = GetColRowBreaker(partner->type, direction.x, direction.y);
  } else if (m1 >= 5) {
    next = ITEM_TYPE::COOKIE_RAINBOW;
  } else if (m2 >= 5) {
    partner->next = ITEM_TYPE::COOKIE_RAINBOW;
  }
}

}  // namespace game
