#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"

// The cells each blast reaches. Cells outside the grid are skipped; an existing cell without a
// piece gives a null entry, which the clearers skip.

namespace game {

namespace {

void AddCell(std::vector<Item*>& pieces, const Node* cell) {
  if (cell) pieces.push_back(cell->item.get());
}

}  // namespace

std::vector<Item*> Board::ItemAround(const Node* cell) const {
  std::vector<Item*> pieces;
  if (!cell) return pieces;
  for (int32_t di = -1; di <= 1; ++di) {
    for (int32_t dj = -1; dj <= 1; ++dj) AddCell(pieces, GetNode(cell->i + di, cell->j + dj));
  }
  return pieces;
}

std::vector<Item*> Board::XCrossItems(const Node* cell) const {
  std::vector<Item*> pieces;
  if (!cell) return pieces;
  for (int32_t r = 0; r < rows_; ++r) {
    int32_t d = r - cell->i;
    AddCell(pieces, GetNode(r, cell->j + d));
    if (d != 0) AddCell(pieces, GetNode(r, cell->j - d));
  }
  return pieces;
}

std::vector<Item*> Board::ColumnItems(int32_t column) const {
  std::vector<Item*> pieces;
  for (int32_t r = 0; r < rows_; ++r) AddCell(pieces, GetNode(r, column));
  return pieces;
}

std::vector<Item*> Board::RowItems(int32_t row) const {
  std::vector<Item*> pieces;
  for (int32_t c = 0; c < columns_; ++c) AddCell(pieces, GetNode(row, c));
  return pieces;
}

}  // namespace game
