#include <algorithm>
#include <cmath>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"

// The fall of a piece to its cell: straight down, or along its diagonal path.

namespace game {

namespace {

constexpr float kNearEnough = 0.1f;
// A fall that covers no height (a piece beside its cell) still takes a moment, never no time.
constexpr float kShortestFall = 0.01f;

float FallSeconds(float fromY, float toY) {
  float cells = (fromY - toY) / Board::NodeSize();
  return std::max(cells * Configure::instance().dropTime, kShortestFall);
}

}  // namespace

void Item::Drop() {
  if (dropping) return;
  dropping = true;
  engine::Vector3 from = transform().position();
  if (dropPath.size() < 2) {
    engine::Vector3 target = node->Position();
    if (std::abs(from.x - target.x) <= kNearEnough && std::abs(from.y - target.y) <= kNearEnough) {
      dropping = false;  // already in its cell: nothing to wait for
      return;
    }
    board->droppingItems += 1;
    moveTween_ = engine::tween::Move(transform(), target, FallSeconds(from.y, target.y))
                     .SetEase(engine::Ease::Linear)
                     .OnStart([this] { OnStartDrop(); })
                     .OnComplete([this] { OnCompleteDrop(); });
    return;
  }
  board->droppingItems += 1;
  // The path starts at the piece's height: a piece that enters from above the board first
  // falls straight down to the path's first point.
  while (from.y - dropPath.front().y > kNearEnough) {
    dropPath.insert(dropPath.begin(), dropPath.front() + engine::Vector3{0, Board::NodeSize(), 0});
  }
  moveTween_ = engine::tween::Path(transform(), dropPath, FallSeconds(from.y, dropPath.back().y))
                   .SetEase(engine::Ease::Linear)
                   .OnStart([this] { OnStartDrop(); })
                   .OnComplete([this] { OnCompleteDrop(); });
}

void Item::OnStartDrop() {}

void Item::OnCompleteDrop() {
  if (!dropping) return;
  board->PlaySound("DropAudio");
  dropPath.clear();
  board->droppingItems -= 1;
  dropping = false;
}

}  // namespace game
