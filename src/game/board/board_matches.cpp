#include "game/board/board.h"

namespace game {

// A line of n pieces is listed n times, once from each of its cells.
std::vector<MatchList> Board::GetMatches(FIND_DIRECTION direction, int32_t matches) const {
  std::vector<MatchList> found;
  for (const Node* cell : nodes) {
    if (!cell->InLine(direction, matches)) continue;
    MatchList line = cell->FindMatches(direction, matches);
    if (static_cast<int32_t>(line.size()) >= matches && !line.empty()) found.push_back(std::move(line));
  }
  return found;
}

}  // namespace game
