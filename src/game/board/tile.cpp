/*
 * Puts edge pieces around a board cell's floor. SetBorder runs the four side methods; each one
 * that finds a playable tile here and no playable cell opposite calls PlaceBorder, which takes the
 * piece's name from all eight neighbours and instantiates it. Pieces placed earlier are neither
 * looked up nor removed, so a second call adds a second set.
 */
#include "game/board/tile.h"

#include "engine/game_object.h"
#include "engine/resources.h"
#include "game/board/node.h"
#include "game/configure.h"

namespace game {

bool Tile::TileNode(const Node* node) {
  // A missing node or a node without a tile counts as not playable, so the side facing it gets an
  // edge piece.
  if (!node || !node->tile) return false;
  TILE_TYPE t = node->tile->type;
  return t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE;
}

bool Tile::NoTile() const {
  return type == TILE_TYPE::NONE || type == TILE_TYPE::PASS_THROUGH;
}

bool Tile::Playable() const {
  return type == TILE_TYPE::LIGHT_TILE || type == TILE_TYPE::DARD_TILE;
}

TileNeighbours Tile::Neighbours() const {
  TileNeighbours n;
  n.top = TileNode(node->TopNeighbor());
  n.bottom = TileNode(node->BottomNeighbor());
  n.left = TileNode(node->LeftNeighbor());
  n.right = TileNode(node->RightNeighbor());
  n.topLeft = TileNode(node->TopLeftNeighbor());
  n.topRight = TileNode(node->TopRightNeighbor());
  n.bottomLeft = TileNode(node->BottomLeftNeighbor());
  n.bottomRight = TileNode(node->BottomRightNeighbor());
  return n;
}

void Tile::SetBorder() {
  SetBorderTop();
  SetBorderBottom();
  SetBorderLeft();
  SetBorderRight();
}

void Tile::SetBorderTop() {
  // Playable is tested first, so a tile without playable floor never reads node; a playable one
  // needs node set beforehand.
  if (Playable() && !TileNode(node->TopNeighbor()))
    PlaceBorder(TileSide::Top, Configure::TileBorderTop(), {0, borderPosition, 0});
}

void Tile::SetBorderBottom() {
  if (Playable() && !TileNode(node->BottomNeighbor()))
    PlaceBorder(TileSide::Bottom, Configure::TileBorderBottom(), {0, -borderPosition, 0});
}

void Tile::SetBorderLeft() {
  if (Playable() && !TileNode(node->LeftNeighbor()))
    PlaceBorder(TileSide::Left, Configure::TileBorderLeft(), {-borderPosition, 0, 0});
}

void Tile::SetBorderRight() {
  if (Playable() && !TileNode(node->RightNeighbor()))
    PlaceBorder(TileSide::Right, Configure::TileBorderRight(), {borderPosition, 0, 0});
}

void Tile::PlaceBorder(TileSide side, const std::string& prefix, engine::Vector3 offset) {
  // With no playable cell left, right or diagonally above, the top side gives
  // "top_left_corner_right_corner".
  std::string name = BorderName(side, Neighbours());
  engine::GameObject* edge = engine::Resources::Instantiate(prefix + name);
  if (!edge) return;
  edge->name = name;
  edge->transform().SetPosition(transform().position() + offset);
  edge->transform().SetParent(&transform(), true);
}

}  // namespace game
