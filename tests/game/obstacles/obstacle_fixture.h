#pragma once

// Boards for the obstacle tests: whole turns recorded (see turn_fixture.h), plus the pieces,
// waffles and objective slots the text layouts have no token for.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "game/item_kinds.h"
#include "game/turn/turn_fixture.h"

namespace game::testing {

using Cells = std::set<std::pair<int32_t, int32_t>>;

struct PutItem {
  int32_t i, j;
  ITEM_TYPE item;
};
struct PutWaffle {
  int32_t i, j;
  WAFFLE_TYPE waffle;
};

struct ObstacleLevel {
  std::vector<std::string> rows = {};
  std::vector<LevelTarget> targets = {};  // slots 1, 2, ...
  std::vector<PutItem> items = {};
  std::vector<PutWaffle> waffles = {};
  std::function<void(LevelLoader&)> adjust = {};
};

inline LevelTarget Slot(TARGET_TYPE type, int32_t amount, int32_t color = 0) {
  return {type, amount, color, static_cast<int32_t>(type)};
}

class ObstacleTest : public TurnTest {
 protected:
  Board& StartObstacleBoard(const ObstacleLevel& setup) {
    BoardLevel board{setup.rows};
    return StartTurnBoard(board, false, [&](LevelLoader& level) {
      for (size_t k = 0; k < setup.targets.size(); ++k)
        level.SetTarget(static_cast<int32_t>(k) + 1, setup.targets[k]);
      for (const PutItem& put : setup.items) level.itemLayerData[Order(level, put.i, put.j)] = put.item;
      for (const PutWaffle& put : setup.waffles)
        level.waffleLayerData[Order(level, put.i, put.j)] = put.waffle;
      if (setup.adjust) setup.adjust(level);
    });
  }

  // Cells whose piece began to be destroyed (cages that broke instead included).
  Cells DestroyedCells() const {
    Cells cells;
    for (const BoardEvent& event : EventsOf(BoardEvent::Kind::Destroy)) cells.insert({event.i, event.j});
    return cells;
  }

 private:
  static size_t Order(const LevelLoader& level, int32_t i, int32_t j) {
    return static_cast<size_t>(i * level.column + j);
  }
};

}  // namespace game::testing
