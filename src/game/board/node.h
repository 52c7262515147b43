#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game/board/cage.h"
#include "game/board/counted_items.h"
#include "game/board/tile.h"
#include "game/board/waffle.h"
#include "game/enums.h"

namespace engine {
class GameObject;
}

namespace game {

class Board;
class Item;

// One cell of the board, on the object "Node <order>" under the board. The cell's tile, waffle,
// piece, mask, cage and exit box are children of that object.
class Node : public engine::Component {
 public:
  // The board object is this node's parent and outlives it.
  Board* board = nullptr;
  // Layers are child objects that may be removed on their own, so they are checked references.
  engine::Ref<Tile> tile;
  engine::Ref<Waffle> waffle;
  engine::Ref<Item> item;
  engine::Ref<Cage> cage;
  engine::Ref<engine::GameObject> ovenActive;
  int32_t i = 0;  // row, 0 at the top
  int32_t j = 0;  // column, 0 at the left

  Node* TopNeighbor() const;
  Node* BottomNeighbor() const;
  Node* LeftNeighbor() const;
  Node* RightNeighbor() const;
  Node* TopLeftNeighbor() const;
  Node* TopRightNeighbor() const;
  Node* BottomLeftNeighbor() const;
  Node* BottomRightNeighbor() const;

  int32_t OrderOnBoard() const;
  // A piece may rest here: a light or dark tile.
  bool CanStoreItem() const;
  // A falling piece may pass: any tile but NONE.
  bool CanGoThrough() const;
  // New pieces can reach this cell from above the board: nothing above it in the column blocks.
  bool CanGenerateNewItem() const;
  // The cell's position in the board (also its world position, the board sits at the origin).
  engine::Vector3 Position() const;

  // Creates a piece of this kind here (placeholders are drawn from the level); callers read `item`.
  void GenerateItem(ITEM_TYPE type);
  void GenerateRandomCookie();
  void GenerateRandomGingerbread();
  void GenerateRandomRockCandy();
  void InstantiateItem(ITEM_TYPE type);

  // The line of same-coloured matchable pieces through this cell, start piece first; empty when
  // it is shorter than `matches`. With NONE the row wins when it is long enough.
  std::vector<Item*> FindMatches(FIND_DIRECTION direction, int32_t matches) const;
  // Adds this cell's piece and floods on along the row or column while the colour holds.
  void FindMoreMatches(int32_t color, CountedItems& counted, FIND_DIRECTION direction) const;
  // The colour this cell's piece lines up with; nothing when it takes part in no line (no
  // piece, one being destroyed, or a kind that never matches).
  std::optional<int32_t> LineColor() const;

  // The cell a diagonal fill takes its piece from, or null; see board_gravity.cpp.
  Node* GetSourceNode() const;
  // This cell's position, then the cells passed on the way up to the source (exclusive).
  std::vector<engine::Vector3> GetMovePath() const;

  // Obstacle damage in this cell.
  void WaffleExplode();
  void CageExplode();

 private:
  Node* Neighbor(int32_t di, int32_t dj) const;
  // The pieces of the start piece's colour that the flood would reach along a row or column.
  int32_t LineLength(FIND_DIRECTION direction) const;
  // Shared walk of GetSourceNode and GetMovePath.
  Node* FindSource(std::vector<engine::Vector3>* path) const;
  Node* SourceFromDiagonal(Node* diagonal, std::vector<engine::Vector3>* path) const;
};

}  // namespace game
