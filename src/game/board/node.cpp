/*
 * Finds a cell's neighbours, tells what may enter the cell and creates the pieces that appear in
 * it. Neighbour lookups go through board->GetNode by row and column offset, and callers test the
 * result for null. All piece creation here ends in InstantiateItem, which links piece and cell in
 * both directions; when nothing is created, `item` keeps its old value.
 */
#include "game/board/node.h"

#include "engine/game_object.h"
#include "engine/resources.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

namespace game {

Node* Node::Neighbor(int32_t di, int32_t dj) const {
  return board->GetNode(i + di, j + dj);
}
Node* Node::TopNeighbor() const {
  return Neighbor(-1, 0);
}
Node* Node::BottomNeighbor() const {
  return Neighbor(1, 0);
}
Node* Node::LeftNeighbor() const {
  return Neighbor(0, -1);
}
Node* Node::RightNeighbor() const {
  return Neighbor(0, 1);
}
Node* Node::TopLeftNeighbor() const {
  return Neighbor(-1, -1);
}
Node* Node::TopRightNeighbor() const {
  return Neighbor(-1, 1);
}
Node* Node::BottomLeftNeighbor() const {
  return Neighbor(1, -1);
}
Node* Node::BottomRightNeighbor() const {
  return Neighbor(1, 1);
}

// Counts row by row from the top left: with 9 columns, cell (2, 3) has order 2 * 9 + 3 = 21.
// FindMoreMatches uses this number as the key of a counted cell.
int32_t Node::OrderOnBoard() const {
  return i * board->columnCount() + j;
}

bool Node::CanStoreItem() const {
  return tile && (tile->type == TILE_TYPE::LIGHT_TILE || tile->type == TILE_TYPE::DARD_TILE);
}

bool Node::CanGoThrough() const {
  return tile && tile->type != TILE_TYPE::NONE;
}

// Walks up the column from the cell above to row 0. A missing cell, a NONE tile or an immovable
// piece blocks; a movable piece does not. In row 0 the loop does not run, so a cell that can store
// a piece passes.
bool Node::CanGenerateNewItem() const {
  if (!CanStoreItem()) return false;
  for (int32_t above = i - 1; above >= 0; --above) {
    Node* cell = board->GetNode(above, j);
    if (!cell || !cell->CanGoThrough()) return false;
    if (cell->item && !cell->item->Movable()) return false;
  }
  return true;
}

engine::Vector3 Node::Position() const {
  return board->NodeLocalPosition(i, j);
}

void Node::GenerateItem(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::COOKIE_RAMDOM:
      GenerateRandomCookie();
      return;
    case ITEM_TYPE::GINGERBREAD_RANDOM:
      GenerateRandomGingerbread();
      return;
    case ITEM_TYPE::ROCK_CANDY_RANDOM:
      GenerateRandomRockCandy();
      return;
    default:
      break;
  }
  auto value = static_cast<int32_t>(type);
  // A range test on the enum's numeric order, so kinds outside COOKIE_RAINBOW to COLLECTIBLE_20
  // create nothing.
  if (value >= static_cast<int32_t>(ITEM_TYPE::COOKIE_RAINBOW) &&
      value <= static_cast<int32_t>(ITEM_TYPE::COLLECTIBLE_20))
    InstantiateItem(type);
}

void Node::GenerateRandomCookie() {
  InstantiateItem(LevelLoader::instance().RandomCookie());
}

// Gingerbread and rock candy take their colour from the cookie weights.
void Node::GenerateRandomGingerbread() {
  InstantiateItem(GingerbreadOfColor(ColorOfKind(LevelLoader::instance().RandomCookie())));
}

void Node::GenerateRandomRockCandy() {
  InstantiateItem(RockCandyOfColor(ColorOfKind(LevelLoader::instance().RandomCookie())));
}

void Node::InstantiateItem(ITEM_TYPE type) {
  const std::string& resource = Configure::ItemResource(type);
  if (resource.empty()) return;
  engine::GameObject* object = engine::Resources::Instantiate(resource, &transform());
  if (!object) return;
  object->name = "Item";
  object->transform().localPosition = Position();
  Item* piece = object->GetComponent<Item>();
  if (!piece) piece = object->AddComponent<Item>();
  piece->node = this;
  piece->color = ColorOfKind(type);
  piece->type = type;
  piece->board = board;
  piece->itemsStorage = board->itemsStorage;
  // Replacement pictures are optional: without a storage or a matching record, SetSprite is not
  // called.
  if (piece->itemsStorage) {
    if (auto picture = piece->itemsStorage->FindSpriteByItemType(type)) piece->SetSprite(*picture);
  }
  item = piece;
}

}  // namespace game
