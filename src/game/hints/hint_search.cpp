#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "engine/random.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/hints/line_patterns.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

// The hint search: a rainbow beside a piece it can be swapped with, then two neighbouring
// breakers, then a cookie one swap away from a line of its colour.

namespace game {

namespace {

bool MovableAt(const Node* cell) {
  return cell && cell->item && cell->item->Movable();
}

// A swap with a rainbow stands only when the partner is a cookie, a breaker or a rainbow.
bool PartnersRainbow(const Node* cell) {
  if (!MovableAt(cell)) return false;
  ITEM_TYPE kind = cell->item->type;
  return IsCookie(kind) || IsBreaker(kind) || IsRainbow(kind);
}

std::array<Node*, 4> Neighbours(const Node& cell) {
  return {cell.LeftNeighbor(), cell.RightNeighbor(), cell.TopNeighbor(), cell.BottomNeighbor()};
}

}  // namespace

std::vector<int32_t>& Board::Shuffle(std::vector<int32_t>& list) {
  // A generator of its own, seeded from the shared one's state and the frame: a seed replays,
  // and the search never shifts the game's other draws (refills, recolouring).
  constexpr uint64_t kFrameMix = 0x9E3779B97F4A7C15ULL;
  engine::Random random(engine::Random::Shared().state() ^
                        (static_cast<uint64_t>(engine::Time::frameCount()) * kFrameMix));
  for (size_t i = list.size(); i > 1; --i) {
    auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
    std::swap(list[pick], list[i - 1]);
  }
  return list;
}

void Board::CheckHintNode(const Node* node, int32_t color, bool needMove) {
  if (!node || !node->item) return;
  Item* piece = node->item.get();
  if (piece->color != color || !piece->Matchable() || (needMove && !piece->Movable())) return;
  hintItems.emplace_back(piece);
}

bool Board::GetHintByRainbowItem() {
  for (Node* cell : nodes) {
    Item* piece = cell->item.get();
    if (!piece || !IsRainbow(piece->type) || !piece->Movable()) continue;
    for (Node* beside : Neighbours(*cell)) {
      if (!PartnersRainbow(beside)) continue;
      hintItems = {engine::Ref<Item>(piece)};
      return true;
    }
  }
  return false;
}

bool Board::GetHintByBreaker() {
  auto movableBreaker = [](const Node* cell) { return MovableAt(cell) && IsBreaker(cell->item->type); };
  for (Node* cell : nodes) {
    if (!movableBreaker(cell)) continue;
    for (Node* beside : Neighbours(*cell)) {
      if (!movableBreaker(beside)) continue;
      hintItems = {beside->item, cell->item};
      return true;
    }
  }
  return false;
}

namespace {

// Three or four pieces of the colour around the partner's cell, one of which can move in and
// complete the line of the other two.
bool MiddleCaseHint(Board& board, const Node& partner, int32_t color) {
  std::array<Node*, 4> around = Neighbours(partner);  // left, right, top, bottom
  std::vector<size_t> taken;
  for (size_t k = 0; k < around.size(); ++k) {
    const Node* cell = around[k];
    if (cell && cell->item && cell->item->color == color && cell->item->Matchable()) taken.push_back(k);
  }
  auto piece = [&](size_t side) { return around[side]->item.get(); };
  auto hint = [&](std::initializer_list<size_t> sides) {
    board.hintItems.clear();
    for (size_t side : sides) board.hintItems.emplace_back(piece(side));
    return true;
  };
  if (taken.size() == 3) {
    auto across =
        static_cast<size_t>(std::count_if(taken.begin(), taken.end(), [](size_t k) { return k < 2; }));
    size_t lone = across == 1 ? taken[0] : taken[2];  // the piece on the short side moves in
    if (!piece(lone)->Movable()) return false;
    return hint({taken[0], taken[1], taken[2]});
  }
  if (taken.size() != 4) return false;
  constexpr size_t kLeft = 0, kRight = 1, kTop = 2, kBottom = 3;
  if (piece(kLeft)->Movable()) return hint({kLeft, kTop, kBottom});
  if (piece(kRight)->Movable()) return hint({kRight, kTop, kBottom});
  if (piece(kTop)->Movable()) return hint({kLeft, kRight, kTop});
  if (piece(kBottom)->Movable()) return hint({kLeft, kRight, kBottom});
  return false;
}

}  // namespace

bool Board::GetHintByColor() {
  hintItems.clear();
  // A copy: the level's colour list runs parallel to its weights, which must keep their order.
  std::vector<int32_t> colors = LevelLoader::instance().usingColors;
  Shuffle(colors);
  for (int32_t color : colors) {
    for (int32_t c = 0; c < columns_; ++c) {
      for (int32_t r = 0; r < rows_; ++r) {
        const Node* partner = GetNode(r, c);
        if (!MovableAt(partner)) continue;
        for (const hints::LinePattern& pattern : hints::kLinePatterns) {
          CheckHintNode(GetNode(r + pattern.mover.di, c + pattern.mover.dj), color, true);
          CheckHintNode(GetNode(r + pattern.line1.di, c + pattern.line1.dj), color, false);
          CheckHintNode(GetNode(r + pattern.line2.di, c + pattern.line2.dj), color, false);
          if (hintItems.size() == 3) return true;
          hintItems.clear();
        }
        if (MiddleCaseHint(*this, *partner, color)) return true;
        hintItems.clear();
      }
    }
  }
  return false;
}

}  // namespace game
