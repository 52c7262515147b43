#include "game/board/tile_border_names.h"

namespace game {

namespace {

// One side seen along its length: its word, the words of its two ends, and which cells decide
// each end (the neighbour beside the end and the diagonal one beyond it).
struct SideView {
  std::string word, firstEnd, secondEnd;
  bool firstBeside, firstDiagonal, secondBeside, secondDiagonal;
};

SideView ViewOf(TileSide side, const TileNeighbours& n) {
  switch (side) {
    case TileSide::Top:
      return {"top", "left", "right", n.left, n.topLeft, n.right, n.topRight};
    case TileSide::Bottom:
      return {"bottom", "left", "right", n.left, n.bottomLeft, n.right, n.bottomRight};
    case TileSide::Left:
      return {"left", "top", "bottom", n.top, n.topLeft, n.bottom, n.bottomLeft};
    case TileSide::Right:
      break;
  }
  return {"right", "top", "bottom", n.top, n.topRight, n.bottom, n.bottomRight};
}

}  // namespace

std::string BorderName(TileSide side, const TileNeighbours& around) {
  SideView v = ViewOf(side, around);
  std::string first = v.firstDiagonal ? v.firstEnd + "_bevel_"
                      : v.firstBeside ? v.word + "_"
                                      : v.firstEnd + "_corner_";
  std::string second = v.secondDiagonal ? v.secondEnd + "_bevel"
                       : v.secondBeside ? v.word
                                        : v.secondEnd + "_corner";
  return v.word + "_" + first + second;
}

std::vector<std::string> BorderNames(TileSide side) {
  // Each end has three looks: corner (nothing beside), straight (beside only), bevel (diagonal).
  struct EndLook {
    bool beside, diagonal;
  };
  const EndLook looks[] = {{false, false}, {true, false}, {false, true}};
  std::vector<std::string> names;
  for (EndLook first : looks) {
    for (EndLook second : looks) {
      TileNeighbours n;
      bool horizontal = side == TileSide::Top || side == TileSide::Bottom;
      bool upper = side == TileSide::Top || side == TileSide::Left;
      if (horizontal) {
        n.left = first.beside, n.right = second.beside;
        (upper ? n.topLeft : n.bottomLeft) = first.diagonal;
        (upper ? n.topRight : n.bottomRight) = second.diagonal;
      } else {
        n.top = first.beside, n.bottom = second.beside;
        (upper ? n.topLeft : n.topRight) = first.diagonal;
        (upper ? n.bottomLeft : n.bottomRight) = second.diagonal;
      }
      names.push_back(BorderName(side, n));
    }
  }
  return names;
}

}  // namespace game
