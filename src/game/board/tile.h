#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "game/board/tile_border_names.h"
#include "game/enums.h"

namespace game {

class Node;

// The floor of a cell. Playable tiles draw edge pieces on the sides that face no playable cell.
class Tile : public engine::Component {
 public:
  TILE_TYPE type = TILE_TYPE::NONE;
  // The cell's node is this object's parent, so it outlives the tile.
  Node* node = nullptr;
  float borderPosition = 0.55f;  // distance of an edge piece from the tile centre

  void SetBorder();
  void SetBorderTop();
  void SetBorderBottom();
  void SetBorderLeft();
  void SetBorderRight();

  // The node exists and its tile is light or dark.
  static bool TileNode(const Node* node);
  // NONE or PASS_THROUGH: no playable floor.
  bool NoTile() const;

 private:
  bool Playable() const;
  TileNeighbours Neighbours() const;
  void PlaceBorder(TileSide side, const std::string& prefix, engine::Vector3 offset);
};

}  // namespace game
