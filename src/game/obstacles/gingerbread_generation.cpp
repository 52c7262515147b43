#include <array>
#include <vector>

#include "engine/random.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/level_loader.h"
#include "game/obstacles/objective_slots.h"

// At most once per player move a cookie in a marked column of the bottom row turns into a
// gingerbread, while the objective needs more; half the time it waits, never three times running.

namespace game {

namespace {

constexpr int32_t kMostSkipsInARow = 2;

}  // namespace

int32_t Board::GingerbreadStillNeeded() {
  std::array<LevelTarget, 4> slots = obstacles::LevelSlots();
  std::array<int32_t*, 4> left = TargetsLeft();
  int32_t needed = 0;
  for (size_t k = 0; k < slots.size(); ++k)
    if (slots[k].type == TARGET_TYPE::GINGERBREAD) needed += *left[k];
  return needed;
}

bool Board::SkipGingerbreadTurn() {
  bool skip = engine::Random::Shared().Range(0, 2) == 0 && skipGingerbreadCount < kMostSkipsInARow;
  skipGingerbreadCount = skip ? skipGingerbreadCount + 1 : 0;
  return skip;
}

bool Board::GenerateGingerbread() {
  const LevelLoader& level = LevelLoader::instance();
  if (!IsGingerbreadTarget() || skipGenerateGingerbread || GingerbreadStillNeeded() <= 0) return false;
  if (static_cast<int32_t>(GingerbreadOnBoard().size()) >= level.maxGingerbread || generatingGingerbread)
    return false;
  if (SkipGingerbreadTurn()) return false;
  generatingGingerbread = true;
  const std::vector<int32_t>& markers = level.gingerbreadMarkers;
  if (markers.empty()) return false;
  int32_t column =
      markers[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(markers.size())))];
  Node* cell = GetNode(rows_ - 1, column);  // null for a marker off the board
  if (!cell || !cell->item) return false;
  return cell->item->ChangeToGingerbread(level.RandomGingerbread());
}

}  // namespace game
