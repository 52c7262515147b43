#include <climits>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"

namespace game {

namespace {

constexpr int32_t kNoLine = INT32_MIN;

int32_t LineColor(const Node* cell) {
  return cell ? cell->LineColor().value_or(kNoLine) : kNoLine;
}

// The length of the same-colour run through every cell, along rows or along columns.
void MeasureRuns(const Board& board, const std::vector<int32_t>& colors, bool alongRows,
                 std::vector<int32_t>& runs) {
  int32_t rows = board.rowCount(), columns = board.columnCount();
  int32_t lines = alongRows ? rows : columns, length = alongRows ? columns : rows;
  for (int32_t line = 0; line < lines; ++line) {
    auto at = [&](int32_t step) {
      return static_cast<size_t>(alongRows ? board.NodeOrder(line, step) : board.NodeOrder(step, line));
    };
    for (int32_t start = 0; start < length;) {
      int32_t color = colors[at(start)];
      int32_t end = start + 1;
      while (color != kNoLine && end < length && colors[at(end)] == color) ++end;
      for (int32_t step = start; step < end; ++step) runs[at(step)] = color == kNoLine ? 0 : end - start;
      start = end;
    }
  }
}

}  // namespace

// A line of n pieces is listed n times, once from each of its cells. The run lengths tell
// which cells start a line, so the search runs only from those.
std::vector<MatchList> Board::GetMatches(FIND_DIRECTION direction, int32_t matches) const {
  auto cells = static_cast<size_t>(rows_) * static_cast<size_t>(columns_);
  bool measured = matches > 1 && nodes.size() == cells;
  if (measured) {
    lineColors_.resize(cells);
    for (size_t k = 0; k < cells; ++k) lineColors_[k] = LineColor(nodes[k]);
    rowRuns_.assign(cells, 0);
    columnRuns_.assign(cells, 0);
    MeasureRuns(*this, lineColors_, true, rowRuns_);
    MeasureRuns(*this, lineColors_, false, columnRuns_);
  }
  std::vector<MatchList> found;
  for (size_t k = 0; k < nodes.size(); ++k) {
    if (measured && !((direction != FIND_DIRECTION::COLUMN && rowRuns_[k] >= matches) ||
                      (direction != FIND_DIRECTION::ROW && columnRuns_[k] >= matches)))
      continue;
    MatchList line = nodes[k]->FindMatches(direction, matches);
    if (static_cast<int32_t>(line.size()) >= matches && !line.empty()) found.push_back(std::move(line));
  }
  return found;
}

}  // namespace game
