#pragma once

// Names of the edge pieces drawn around the playable cells. An edge's name says how each of its
// two ends meets the board outline: an outer corner, a straight run on into the next edge, or
// an inner bevel where the diagonal cell is playable again.

#include <string>
#include <vector>

namespace game {

enum class TileSide { Top, Bottom, Left, Right };

// Which of a cell's eight neighbours are playable cells (light or dark tiles).
struct TileNeighbours {
  bool top = false, bottom = false, left = false, right = false;
  bool topLeft = false, topRight = false, bottomLeft = false, bottomRight = false;
};

// The edge name on one side, e.g. "top_left_corner_top" or "right_top_bevel_right".
std::string BorderName(TileSide side, const TileNeighbours& around);
// Every name a side can take (nine per side).
std::vector<std::string> BorderNames(TileSide side);

}  // namespace game
