#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {
class Board;
class Item;
class Node;
}  // namespace game

namespace app {

// What the swap search asks of the pieces of a resting board, read once per board: judging a
// pair then costs a few array reads, and whether exchanging two pieces makes a line needs no
// links changed and put back. The line test is the board's own (a run of three in the cell's
// row or column, of pieces the line search takes in), so a pair it turns down makes no line.
class SwapGrid {
 public:
  struct Piece {
    game::Item* item = nullptr;
    bool movable = false;  // it may be swapped
    bool rainbow = false;
    bool breaker = false;
    bool cookie = false;
  };

  explicit SwapGrid(const game::Board& board);

  // The piece of a cell on the board.
  const Piece& At(int32_t row, int32_t column) const {
    return pieces_[static_cast<size_t>(Order(row, column))];
  }
  // Whether, with the pieces of `a` and `b` exchanged, a line runs through `cell` (one of them).
  // `line` (when given) gets its pieces as the board's line search lists them: the row through
  // the cell when it is long enough, else the column; the cell's piece first, then those before
  // it (left or above) going out, then those after it. Empty when there is no line.
  bool LineAfterExchange(const game::Node& a, const game::Node& b, const game::Node& cell,
                         std::vector<game::Item*>* line = nullptr) const;
  // The same-coloured pieces through `cell` once the pieces of `a` and `b` are exchanged, along
  // its row and its column (the cell counted in each).
  struct LineShape {
    int32_t row = 0;
    int32_t column = 0;
  };
  LineShape ShapeAfterExchange(const game::Node& a, const game::Node& b, const game::Node& cell) const;

 private:
  // The number of pieces of `color` next to `at` one way along `step`, with the cell
  // `exchanged` holding `exchangedColor` (positions in the bordered grid).
  int32_t Run(int32_t at, int32_t step, int32_t color, int32_t exchanged, int32_t exchangedColor) const;
  // The piece at a position of the bordered grid once the pieces at `at` and `exchanged` swap.
  game::Item* PieceAfterExchange(int32_t position, int32_t at, int32_t exchanged) const;
  int32_t Order(int32_t row, int32_t column) const { return row * columns_ + column; }
  int32_t Bordered(int32_t row, int32_t column) const { return (row + 1) * (columns_ + 2) + column + 1; }

  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::vector<Piece> pieces_;  // by board order
  // The colour of each piece the line search takes in, by position in the board with a border
  // of one cell around it; the border and every other cell hold a colour no piece has, so runs
  // end there without bounds checks.
  std::vector<int32_t> lineColors_;
};

}  // namespace app
