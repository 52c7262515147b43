#pragma once

// Boards for the booster tests: a progress store in a scratch folder, and the cells the board
// reports destroyed.

#include <gtest/gtest.h>

#include "engine/files.h"
#include "game/boosters/booster_play.h"
#include "game/boosters/booster_stock.h"
#include "game/breakers/breaker_fixture.h"
#include "game/turn/level_result.h"
#include "progress/game_data.h"
#include "support/scratch_folder.h"

namespace game::testing {

class BoosterTest : public BoardTest {
 protected:
  BoosterTest() { engine::DataFolder::SetPath(folder_.path()); }
  ~BoosterTest() override {
    board_ = nullptr;
    world_.reset();
    engine::DataFolder::SetPath({});
  }

  // Five rows without a line; every colour once per row and column.
  Board& StartBoosterBoard() {
    Board& board = StartBoard(BoardLevel({"b g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p"}));
    board.hooks.onEvent = [this](const BoardEvent& event) {
      if (event.kind == BoardEvent::Kind::Destroy) destroyed_.insert({event.i, event.j});
    };
    return board;
  }

  progress::GameData& Data() { return TheGameData(); }

  crumblix_test::ScratchFolder folder_;
  CellSet destroyed_;
};

}  // namespace game::testing
