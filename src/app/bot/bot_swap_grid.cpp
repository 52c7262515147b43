/*
 * Works out what lines an exchange of two pieces would make, using arrays filled once from the
 * board. The constructor copies each piece's traits and line colour; the queries then turn cells
 * into positions of the bordered grid and let Run count outward as if the two colours had changed
 * places. No query writes to the arrays. They do not follow the board, so a grid is good only
 * until the board changes, and its item pointers own nothing.
 */
#include "app/bot/bot_swap_grid.h"

#include <limits>
#include <optional>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"

namespace app {

namespace {

// The length the line search needs, in a row or a column.
constexpr int32_t kLine = 3;
// The line colour of a cell whose piece joins no line.
constexpr int32_t kNoLine = std::numeric_limits<int32_t>::min();

}  // namespace

// The sizes of both arrays use rows_ and columns_, which therefore have to stay declared before
// them in the class.
SwapGrid::SwapGrid(const game::Board& board)
    : rows_(board.rowCount()),
      columns_(board.columnCount()),
      pieces_(static_cast<size_t>(rows_ * columns_)),
      lineColors_(static_cast<size_t>((rows_ + 2) * (columns_ + 2)), kNoLine) {
  for (int32_t row = 0; row < rows_; ++row) {
    for (int32_t column = 0; column < columns_; ++column) {
      const game::Node* cell = board.GetNode(row, column);
      game::Item* item = cell ? cell->item.get() : nullptr;
      // A cell without a piece keeps the default Piece, with a null item, and kNoLine as its
      // colour.
      if (!item) continue;
      pieces_[static_cast<size_t>(Order(row, column))] = {
          .item = item,
          .movable = item->Movable(),
          .rainbow = game::IsRainbow(item->type),
          .breaker = game::IsBreaker(item->type),
          .cookie = game::IsCookie(item->type),
      };
      if (std::optional<int32_t> color = cell->LineColor())
        lineColors_[static_cast<size_t>(Bordered(row, column))] = *color;
    }
  }
}

bool SwapGrid::LineAfterExchange(const game::Node& a, const game::Node& b, const game::Node& cell,
                                 std::vector<game::Item*>* line) const {
  if (line) line->clear();
  // Compared by address, so `cell` must be the very node passed as `a` or `b`.
  const game::Node& other = &cell == &a ? b : a;
  int32_t at = Bordered(cell.i, cell.j);
  int32_t exchanged = Bordered(other.i, other.j);
  int32_t color = lineColors_[static_cast<size_t>(exchanged)];  // what arrives in the cell
  // Needed for Run as well: the border holds kNoLine too, so a search for that colour would not
  // stop there.
  if (color == kNoLine) return false;
  int32_t leaving = lineColors_[static_cast<size_t>(at)];  // what the other cell gets
  // The row first, then the column, as the line search tries them.
  for (int32_t step : {1, columns_ + 2}) {
    // Step 1 walks along the row and columns_ + 2 along the column: on a board 8 wide, 10
    // positions lead to the cell below.
    int32_t before = Run(at, -step, color, exchanged, leaving);
    int32_t after = Run(at, step, color, exchanged, leaving);
    if (1 + before + after < kLine) continue;
    if (line) {
      line->push_back(PieceAfterExchange(at, at, exchanged));
      for (int32_t k = 1; k <= before; ++k) line->push_back(PieceAfterExchange(at - k * step, at, exchanged));
      for (int32_t k = 1; k <= after; ++k) line->push_back(PieceAfterExchange(at + k * step, at, exchanged));
    }
    return true;
  }
  return false;
}

SwapGrid::LineShape SwapGrid::ShapeAfterExchange(const game::Node& a, const game::Node& b,
                                                 const game::Node& cell) const {
  const game::Node& other = &cell == &a ? b : a;
  int32_t at = Bordered(cell.i, cell.j);
  int32_t exchanged = Bordered(other.i, other.j);
  int32_t color = lineColors_[static_cast<size_t>(exchanged)];
  if (color == kNoLine) return {};
  int32_t leaving = lineColors_[static_cast<size_t>(at)];
  int32_t down = columns_ + 2;
  // Gives lengths below three too: a piece with no equal beside it counts 1 each way, while one
  // without a line colour gives 0.
  return {.row = 1 + Run(at, -1, color, exchanged, leaving) + Run(at, 1, color, exchanged, leaving),
          .column = 1 + Run(at, -down, color, exchanged, leaving) + Run(at, down, color, exchanged, leaving)};
}

game::Item* SwapGrid::PieceAfterExchange(int32_t position, int32_t at, int32_t exchanged) const {
  if (position == at) {
    position = exchanged;
  } else if (position == exchanged) {
    position = at;
  }
  // Undoes Bordered: with 8 columns, row 2 column 3 sits at 34, and 34 / 10 - 1 = 2, 34 % 10 - 1 =
  // 3.
  int32_t row = position / (columns_ + 2) - 1;
  int32_t column = position % (columns_ + 2) - 1;
  return pieces_[static_cast<size_t>(Order(row, column))].item;
}

// Take a row 5 5 7 5 with its last two exchanged: from the third cell, colour 5 finds two before
// it and none after, as the fourth now reads 7. With the cell itself that makes three.
int32_t SwapGrid::Run(int32_t at, int32_t step, int32_t color, int32_t exchanged,
                      int32_t exchangedColor) const {
  int32_t length = 0;
  for (int32_t next = at + step;; next += step) {
    int32_t here = next == exchanged ? exchangedColor : lineColors_[static_cast<size_t>(next)];
    if (here != color) return length;
    ++length;
  }
}

}  // namespace app
