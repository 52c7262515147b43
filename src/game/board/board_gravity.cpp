#include <algorithm>

#include "engine/random.h"
#include "game/board/board.h"
#include "game/level_loader.h"

// One gravity step: straight falls, new pieces from the top, diagonal fills around blockers,
// then the fall animations. The first three stages change only which cell holds which piece
// (and place new pieces at their start positions); DropItems animates.

namespace game {

namespace {

constexpr float kZeroSquared = 1e-10f;

bool IsZero(engine::Vector3 v) {
  return v.x * v.x + v.y * v.y + v.z * v.z < kZeroSquared;
}

}  // namespace

void Board::Drop() {
  SetDropTargets();
  GenerateNewItems(true, engine::Vector3::zero());
  Move();
  DropItems();
}

void Board::MoveItemToNode(Item* item, Node* target) {
  if (item->node && item->node->item == item) item->node->item = nullptr;
  target->item = item;
  item->node = target;
  item->transform().SetParent(&target->transform(), true);
}

void Board::SetDropTargets() {
  for (int32_t j = 0; j < columns_; ++j) {
    for (int32_t i = rows_ - 1; i >= 0; --i) {
      Node* cell = GetNode(i, j);
      Item* piece = cell->item.get();
      Node* target = cell->BottomNeighbor();
      if (!piece || !piece->Movable() || !target || !target->CanGoThrough()) continue;
      if (!target->item) {
        // Pass empty and pass-through cells (and settled movable pieces) down to the lowest
        // empty cell a piece can rest in; a blocked cell ends the scan.
        for (int32_t k = i + 2; k < rows_; ++k) {
          Node* below = GetNode(k, j);
          if (!below->item && below->CanStoreItem()) target = below;
          if (!below->CanGoThrough() || (below->item && !below->item->Movable())) break;
        }
      }
      if (!target->item && target->CanStoreItem()) MoveItemToNode(piece, target);
    }
  }
}

void Board::GenerateNewItems(bool IsDrop, engine::Vector3 pos) {
  const LevelLoader& level = LevelLoader::instance();
  bool marshmallowGenerated = false;
  for (int32_t j = 0; j < columns_; ++j) {
    int32_t passThrough = 0;  // pass-through cells at the top of the column
    while (passThrough < rows_ && GetNode(passThrough, j)->tile &&
           GetNode(passThrough, j)->tile->type == TILE_TYPE::PASS_THROUGH)
      ++passThrough;
    int32_t lowest = -1;  // the first (lowest) row filled in this column by this call
    for (int32_t i = rows_ - 1; i >= 0; --i) {
      Node* cell = GetNode(i, j);
      if (cell->item || !cell->CanGenerateNewItem()) continue;
      ITEM_TYPE kind = ITEM_TYPE::COOKIE_RAMDOM;
      std::vector<ITEM_TYPE> collectibles = i == 0 ? CheckGenerateCollectible() : std::vector<ITEM_TYPE>{};
      const auto& markers = level.collectibleGenerateMarkers;
      bool collectibleColumn =
          markers.empty() || std::find(markers.begin(), markers.end(), j) != markers.end();
      engine::Random& random = engine::Random::Shared();
      if (!collectibles.empty() && collectibleColumn && random.Range(0, 2) == 1) {
        kind = collectibles[static_cast<size_t>(random.Range(0, static_cast<int>(collectibles.size())))];
      } else if (CheckGenerateMarshmallow() && random.Range(0, 2) == 1 && !marshmallowGenerated) {
        kind = ITEM_TYPE::MARSHMALLOW;
        marshmallowGenerated = true;
      }
      cell->GenerateItem(kind);
      if (!cell->item) continue;
      hooks.Created(i, j, cell->item->type, "refill");
      if (lowest < 0) lowest = i;
      engine::Vector3 start = cell->Position();
      if (IsDrop && IsZero(pos)) {
        start.y += static_cast<float>(lowest - passThrough + 1) * NodeSize();
      } else if (IsDrop) {
        start = pos + engine::Vector3{0, NodeSize(), 0};
      }
      cell->item->transform().SetPosition(start);
    }
  }
}

void Board::Move() {
  for (int32_t i = rows_ - 1; i >= 0; --i) {
    for (int32_t j = 0; j < columns_; ++j) {
      Node* cell = GetNode(i, j);
      if (cell->item || !cell->CanStoreItem()) continue;
      Node* source = cell->GetSourceNode();
      if (!source) continue;
      engine::Vector3 reference = ColumnFirstItemPosition(0, source->j);
      std::vector<engine::Vector3> path = cell->GetMovePath();
      path.push_back(source->Position());
      Item* piece = source->item.get();
      MoveItemToNode(piece, cell);
      if (path.size() > 1) {
        std::reverse(path.begin(), path.end());
        piece->dropPath = path;
      }
      SetDropTargets();
      GenerateNewItems(true, reference);
    }
  }
}

void Board::DropItems() {
  for (int32_t j = 0; j < columns_; ++j) {
    for (int32_t i = rows_ - 1; i >= 0; --i) {
      if (Item* piece = GetNode(i, j)->item.get()) piece->Drop();
    }
  }
}

}  // namespace game
