#include <array>

#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

// New marshmallows enter with the refill while the board holds fewer than the objective still
// needs (plus the level's allowance).

namespace game {

int32_t Board::MarshmallowOnBoard() const {
  int32_t count = 0;
  for (const Node* cell : nodes)
    if (const Item* piece = cell->item.get(); piece && IsMarshmallow(piece->type)) ++count;
  return count;
}

bool Board::CheckGenerateMarshmallow() {
  const LevelLoader& level = LevelLoader::instance();
  std::array<int32_t*, 4> left = TargetsLeft();
  bool wanted = false;
  // Wide sums: amounts and the extra from a file may each sit near the 32-bit limit.
  int64_t needed = 0;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    if (level.Target(slot).type != TARGET_TYPE::MARSHMALLOW) continue;
    wanted = true;
    needed += *left[static_cast<size_t>(slot - 1)];
  }
  return wanted && MarshmallowOnBoard() < needed + level.marshmallowMoreThanTarget;
}

}  // namespace game
