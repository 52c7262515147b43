/*
 * Builds the opening board from the level data held by LevelLoader, and separately recolours
 * pieces until no ready-made line is left. GenerateBoard settles the size and the first cell's
 * position, fills `nodes`, then runs the layer stages, which walk `nodes` and use a cell's order
 * as the index into the level's flat lists. Missing templates and short lists do not stop the
 * build. GenerateNoMatches is not part of GenerateBoard: it works on pieces already placed, so it
 * has to run afterwards, and its result tells whether the board came out free of lines.
 */
#include <algorithm>
#include <string>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "game/board/board.h"
#include "game/board/board_layers.h"
#include "game/configure.h"
#include "game/level_loader.h"

// Turns the loaded level into scene objects: one node per cell, then the floor with its edges,
// waffles, pieces with their masks, cages and the collectible exit boxes.

namespace game {

namespace {

constexpr float kBoxOffset = 0.86f;
// Recolouring converges in a few passes; a level that needs more can never be freed of lines.
constexpr int32_t kMaxNoMatchPasses = 100;

// A layer's value at a cell; NONE for cells a short list does not reach.
template <class Kind>
Kind LevelCell(const std::vector<Kind>& list, int32_t order) {
  return order >= 0 && static_cast<size_t>(order) < list.size() ? list[static_cast<size_t>(order)] : Kind{};
}

template <class T>
T* ComponentOf(engine::GameObject* object) {
  // A template may already carry the component; reusing it avoids a second one on the same object.
  // Bare objects made as a fallback get theirs here.
  T* found = object->GetComponent<T>();
  return found ? found : object->AddComponent<T>();
}

bool HasCollectibleObjective(const LevelLoader& level) {
  return level.target1Type == TARGET_TYPE::COLLECTIBLE || level.target2Type == TARGET_TYPE::COLLECTIBLE ||
         level.target3Type == TARGET_TYPE::COLLECTIBLE || level.target4Type == TARGET_TYPE::COLLECTIBLE;
}

std::string CellText(const Node* node) {
  return "cell " + std::to_string(node->OrderOnBoard()) + " (row " + std::to_string(node->i) + ", column " +
         std::to_string(node->j) + ")";
}

}  // namespace

float Board::NodeSize() {
  return board_layers::kCellSize;
}

// Centres the columns on x = 0: with 9 columns the first sits 4 cells to the left and the last 4
// cells to the right. Row 0 is the top row, and the extra 0.5 shifts the whole board down by half
// a unit.
engine::Vector3 Board::CalculateFirstNodePosition() const {
  return {-static_cast<float>(columns_ - 1) * board_layers::kCellSize * 0.5f,
          static_cast<float>(rows_ - 1) * board_layers::kCellSize * 0.5f - 0.5f, 0};
}

engine::Vector3 Board::NodeLocalPosition(int32_t i, int32_t j) {
  const engine::Vector3& f = firstNodePosition;
  // A vector of almost zero length stands for "not computed yet", so a call made before
  // GenerateBoard still gets a position, based on the size known at that moment. `f` refers to the
  // member itself, not to a copy.
  if (f.x * f.x + f.y * f.y + f.z * f.z < 1e-10f) firstNodePosition = CalculateFirstNodePosition();
  return {firstNodePosition.x + board_layers::kCellSize * static_cast<float>(j),
          firstNodePosition.y - board_layers::kCellSize * static_cast<float>(i), 0};
}

// Finds the topmost piece at or below row i; a negative i starts at row 0. The zero vector means
// the column holds no piece, and GenerateNewItems reads a zero position as "no reference" and
// measures the start height from the column itself.
engine::Vector3 Board::ColumnFirstItemPosition(int32_t i, int32_t j) const {
  for (int32_t k = std::max(i, 0); k < rows_; ++k) {
    Node* cell = GetNode(k, j);
    if (cell && cell->item) return cell->item->transform().position();
  }
  return engine::Vector3::zero();
}

// Only the first problem is kept in generationError_; later ones are just logged, so a follow-up
// error cannot hide the original one.
void Board::ReportGenerationError(const std::string& problem) {
  std::string message = LevelLoader::LevelFileName(LevelLoader::instance().level) + ": " + problem;
  if (generationError_.empty()) generationError_ = message;
  engine::Debug::LogError(message);
}

void Board::GenerateBoard() {
  const LevelLoader& level = LevelLoader::instance();
  // Clamping keeps a negative size from turning into a huge cell count in the unsigned product
  // below; such a level gives an empty board.
  rows_ = std::max(level.row, 0);
  columns_ = std::max(level.column, 0);
  // Fixed here once the size is known, whatever asked for a cell position before.
  firstNodePosition = CalculateFirstNodePosition();
  size_t cells = static_cast<size_t>(rows_) * static_cast<size_t>(columns_);
  if (level.tileLayerData.size() < cells || level.waffleLayerData.size() < cells ||
      level.itemLayerData.size() < cells || level.cageLayerData.size() < cells) {
    ReportGenerationError("a layer holds fewer values than the board's " + std::to_string(cells) +
                          " cells; the missing cells are left without floor");
  }
  for (int32_t i = 0; i < rows_; ++i) {
    for (int32_t j = 0; j < columns_; ++j) {
      engine::GameObject* object = engine::Resources::Instantiate(Configure::NodePrefab(), &transform());
      // Every cell needs its node, even when the template is missing.
      if (!object) object = engine::GameObject::Create("Node", &transform());
      object->name = "Node " + std::to_string(NodeOrder(i, j));
      // Nodes all stay at the board's origin. The cell's offset is applied to the objects inside
      // them by CreateInCell.
      object->transform().localPosition = engine::Vector3::zero();
      Node* cell = ComponentOf<Node>(object);
      cell->board = this;
      cell->i = i;
      cell->j = j;
      nodes.push_back(cell);
    }
  }
  // The tile stage goes first because the border stage uses every cell's tile without a null
  // check.
  GenerateTileLayer();
  GenerateTileBorder();
  GenerateWaffleLayer();
  GenerateItemLayer();
  GenerateCageLayer();
  GenerateCollectibleBoxByColumn();
  GenerateCollectibleBoxByNode();
}

namespace {

// A cell object from a template, named and placed at its cell; null when the template is missing.
engine::GameObject* CreateInCell(const std::string& resource, Node* cell, const char* name) {
  // An empty name gives null before any template is loaded, so callers handle "nothing to place"
  // and "template missing" in the same way.
  if (resource.empty()) return nullptr;
  engine::GameObject* object = engine::Resources::Instantiate(resource, &cell->transform());
  if (!object) return nullptr;
  object->name = name;
  object->transform().localPosition = cell->Position();
  return object;
}

// Any type other than the light and dark tiles, PASS_THROUGH included, gets the same template. The
// cells still differ for the rules, because GenerateTileLayer stores the level's type on the tile.
std::string TileResource(TILE_TYPE type) {
  if (type == TILE_TYPE::LIGHT_TILE) return Configure::LightTilePrefab();
  if (type == TILE_TYPE::DARD_TILE) return Configure::DarkTilePrefab();
  return Configure::NoneTilePrefab();
}

}  // namespace

void Board::GenerateTileLayer() {
  const LevelLoader& level = LevelLoader::instance();
  for (Node* cell : nodes) {
    TILE_TYPE type = LevelCell(level.tileLayerData, cell->OrderOnBoard());
    engine::GameObject* object = CreateInCell(TileResource(type), cell, "Tile");
    // The rules read every cell's tile, so a missing template still leaves a bare one.
    if (!object) object = engine::GameObject::Create("Tile", &cell->transform());
    Tile* tile = ComponentOf<Tile>(object);
    tile->type = type;
    tile->node = cell;
    cell->tile = tile;
  }
}

void Board::GenerateTileBorder() {
  for (Node* cell : nodes) cell->tile->SetBorder();
}

void Board::GenerateWaffleLayer() {
  const LevelLoader& level = LevelLoader::instance();
  for (Node* cell : nodes) {
    WAFFLE_TYPE type = LevelCell(level.waffleLayerData, cell->OrderOnBoard());
    engine::GameObject* object = CreateInCell(Configure::WaffleResource(type), cell, "Waffle");
    // Unlike a tile, a waffle is optional: without an object the cell's waffle pointer is left
    // alone.
    if (!object) continue;
    Waffle* waffle = ComponentOf<Waffle>(object);
    waffle->type = type;
    waffle->node = cell;
    cell->waffle = waffle;
  }
}

void Board::GenerateItemLayer() {
  const LevelLoader& level = LevelLoader::instance();
  for (Node* cell : nodes) {
    // A cell that cannot hold a piece gets neither piece nor mask, whatever the item layer says
    // there.
    if (!cell->CanStoreItem()) continue;
    cell->GenerateItem(LevelCell(level.itemLayerData, cell->OrderOnBoard()));
    CreateInCell(Configure::Mask(), cell, "Mask");
  }
}

// Cages do not depend on CanStoreItem, so a cage is placed even on a cell that received no piece.
void Board::GenerateCageLayer() {
  const LevelLoader& level = LevelLoader::instance();
  for (Node* cell : nodes) {
    CAGE_TYPE type = LevelCell(level.cageLayerData, cell->OrderOnBoard());
    engine::GameObject* object = CreateInCell(Configure::CageResource(type), cell, "Cage");
    if (!object) continue;
    Cage* cage = ComponentOf<Cage>(object);
    cage->type = type;
    cage->node = cell;
    cell->cage = cage;
  }
}

namespace {

void CreateBox(Node* cell) {
  // CreateInCell has already put the box at the cell's position; the offset then lowers it from
  // there.
  if (engine::GameObject* box = CreateInCell(Configure::CollectibleBox(), cell, "Box"))
    box->transform().localPosition.y -= kBoxOffset;
}

}  // namespace

void Board::GenerateCollectibleBoxByColumn() {
  const LevelLoader& level = LevelLoader::instance();
  if (!HasCollectibleObjective(level)) return;
  for (int32_t column : level.collectibleCollectColumnMarkers) {
    // Markers here are column indexes, and the box belongs to the bottom row: with 9 rows that is
    // row 8. A marker without a cell, or whose bottom cell cannot hold a piece, gives no box.
    Node* cell = GetNode(rows_ - 1, column);
    if (cell && cell->CanStoreItem()) CreateBox(cell);
  }
}

void Board::GenerateCollectibleBoxByNode() {
  const LevelLoader& level = LevelLoader::instance();
  if (!HasCollectibleObjective(level)) return;
  const auto& markers = level.collectibleCollectNodeMarkers;
  for (Node* cell : nodes) {
    // These markers are cell orders rather than columns, so an exit can sit anywhere on the board.
    // Walking the cells instead of the markers means a repeated marker still gives one box.
    if (std::find(markers.begin(), markers.end(), cell->OrderOnBoard()) != markers.end()) CreateBox(cell);
  }
}

namespace {

// Random pieces of the level data may be recoloured; a breaker placed there before the pass (a
// start-of-level bomb) keeps its kind, since recolouring would turn it back into a cookie.
bool Recolourable(const Item* piece) {
  return piece->OriginCookieType() == ITEM_TYPE::COOKIE_RAMDOM && piece->IsCookie();
}

}  // namespace

bool Board::GenerateNoMatches() {
  std::vector<MatchList> matches = GetMatches(FIND_DIRECTION::NONE, 3);
  for (int32_t pass = 0; !matches.empty(); ++pass) {
    // All lines are checked before any piece is recoloured: one line without a recolourable piece
    // makes the level fail at once instead of using up the passes.
    for (const MatchList& list : matches) {
      bool fixed = std::none_of(list.begin(), list.end(), Recolourable);
      if (fixed) {
        ReportGenerationError("the level's own pieces form a line of three through " +
                              CellText(list.front()->node) +
                              ", which recolouring random pieces can never break");
        return false;
      }
    }
    // Passes 0 to 99 recolour, which makes 100 attempts; the result of the last one is still
    // searched before giving up here.
    if (pass == kMaxNoMatchPasses) {
      ReportGenerationError("the opening board still holds a line of three after " +
                            std::to_string(kMaxNoMatchPasses) +
                            " recolouring passes; the level has too few colours");
      return false;
    }
    for (const MatchList& list : matches) {
      // k counts only the recolourable pieces, so those in a line of one colour are given
      // different values: three random pieces of colour 2 pass 2, 3 and 4, while with a fixed
      // piece in the middle the outer two pass 2 and 3.
      int32_t k = 0;
      for (Item* piece : list) {
        if (!Recolourable(piece)) continue;
        piece->GenerateColor(piece->color + k);
        ++k;
      }
    }
    // A new colour can complete another line with its neighbours, so the whole board is searched
    // again, not just the lines handled above.
    matches = GetMatches(FIND_DIRECTION::NONE, 3);
  }
  return true;
}

}  // namespace game
