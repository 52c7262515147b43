#pragma once

// Small boards for the board tests, written as text: one string per row, cells separated by
// blanks. Tokens:
//   *  random cookie        _  empty playable cell    -  pass-through cell    #  no cell
//   b g o p r y             plain cookie of that colour (blue green orange purple red yellow)
//   b| b= b@ bx             column, row, bomb and X breaker of that colour
//   W rainbow   M marshmallow   C chocolate (one layer)   Gb gingerbread of a colour   G? random gingerbread
// A trailing ^ puts a cage over the piece, a trailing ~ a one-layer waffle under it.
// Playable cells alternate light and dark like a chessboard.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/board/play_scene.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

namespace game::testing {

struct BoardLevel {
  BoardLevel(std::vector<std::string> layout,
             std::vector<int32_t> levelColors = {1, 2, 3, 4, 5, 6})  // NOLINT
      : rows(std::move(layout)), colors(std::move(levelColors)) {}

  std::vector<std::string> rows;
  std::vector<int32_t> colors;
  std::vector<int32_t> weights;  // empty: 10 for every colour
  int32_t level = 900;
  int32_t moves = 20;
  // One objective far from met, so that a few moves never end the level.
  TARGET_TYPE target1Type = TARGET_TYPE::COOKIE;
  int32_t target1Amount = 500;
  int32_t target1Color = 1;
};

struct Cell {
  TILE_TYPE tile = TILE_TYPE::NONE;
  ITEM_TYPE item = ITEM_TYPE::NONE;
  CAGE_TYPE cage = CAGE_TYPE::NONE;
  WAFFLE_TYPE waffle = WAFFLE_TYPE::NONE;
};

inline ITEM_TYPE PieceOf(const std::string& token) {
  if (token == "*") return ITEM_TYPE::COOKIE_RAMDOM;
  if (token == "W") return ITEM_TYPE::COOKIE_RAINBOW;
  if (token == "M") return ITEM_TYPE::MARSHMALLOW;
  if (token == "C") return ITEM_TYPE::CHOCOLATE_1_LAYER;
  if (token == "G?") return ITEM_TYPE::GINGERBREAD_RANDOM;
  const std::string words = "bgopry";
  size_t at = token[0] == 'G' ? 1 : 0;
  if (token.size() <= at) return ITEM_TYPE::NONE;
  auto color = static_cast<int32_t>(words.find(token[at]) + 1);  // 0 when not a colour letter
  if (color == 0) return ITEM_TYPE::NONE;
  if (at == 1) return GingerbreadOfColor(color);
  if (token.size() == 1) return CookieOfColor(color);
  switch (token[1]) {
    case '|':
      return ColumnBreakerOfColor(color);
    case '=':
      return RowBreakerOfColor(color);
    case '@':
      return BombBreakerOfColor(color);
    case 'x':
      return XBreakerOfColor(color);
    default:
      return ITEM_TYPE::NONE;
  }
}

inline Cell CellOf(std::string token, bool dark) {
  Cell cell;
  if (token == "#") return cell;
  if (token == "-") return {TILE_TYPE::PASS_THROUGH};
  cell.tile = dark ? TILE_TYPE::DARD_TILE : TILE_TYPE::LIGHT_TILE;
  while (token.size() > 1 && (token.back() == '^' || token.back() == '~')) {
    if (token.back() == '^') cell.cage = CAGE_TYPE::CAGE_1;
    if (token.back() == '~') cell.waffle = WAFFLE_TYPE::WAFFLE_1;
    token.pop_back();
  }
  if (token != "_") cell.item = PieceOf(token);
  return cell;
}

// Puts the level into the loader as if its file had been read (without the loader's checks, so
// that tests can build levels the checks would refuse).
inline void LoadBoardLevel(const BoardLevel& setup) {
  LevelLoader& level = LevelLoader::instance();
  level.Clear();
  level.level = setup.level;
  level.moves = setup.moves;
  level.row = static_cast<int32_t>(setup.rows.size());
  level.column = 0;
  for (size_t i = 0; i < setup.rows.size(); ++i) {
    std::istringstream tokens(setup.rows[i]);
    std::string token;
    int32_t j = 0;
    for (; tokens >> token; ++j) {
      Cell cell = CellOf(token, (static_cast<int32_t>(i) + j) % 2 == 1);
      level.tileLayerData.push_back(cell.tile);
      level.itemLayerData.push_back(cell.item);
      level.cageLayerData.push_back(cell.cage);
      level.waffleLayerData.push_back(cell.waffle);
    }
    level.column = j;
  }
  for (size_t k = 0; k < setup.colors.size(); ++k) {
    level.usingColors.push_back(setup.colors[k]);
    level.usingCookies.push_back(CookieOfColor(setup.colors[k]));
    level.cookieWeight.push_back(setup.weights.empty() ? 10 : setup.weights[k]);
  }
  level.target1Type = setup.target1Type;
  level.target1Amount = setup.target1Amount;
  level.target1Color = setup.target1Color;
}

// A fresh world with a play scene. Errors the board logs are captured (tests read them).
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    Configure::instance().Reset();
    // The hand-built boards rarely hold a move; their tests look at them as they were built.
    Configure::instance().noMoveReshuffle = false;
    NewWorld();
  }

  // Starts over in an empty world (table tests use one per case).
  void NewWorld(uint64_t seed = 0) {
    board_ = nullptr;
    world_.reset();
    world_ = std::make_unique<engine::World>(engine::WorldOptions{.stepHz = 60, .seed = seed});
  }

  Board& StartBoard(const BoardLevel& setup) {
    LoadBoardLevel(setup);
    board_ = BuildPlayScene().board;
    world_->Step();  // the board builds the level
    EXPECT_TRUE(StepUntil([&] { return board_->IsSettled(); }));
    return *board_;
  }

  // Steps frames until `done`, at most `frames` of them; false when it never happened.
  bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int k = 0; k < frames; ++k) {
      if (done()) return true;
      world_->Step();
    }
    return done();
  }
  // Applies the queued input and lets what it started get going, then waits for the board to
  // take swaps again (Settle) or just to stand still in any state (Quiet).
  bool Settle() {
    DrainInput();
    return StepUntil([&] { return board_->IsSettled(); });
  }
  bool Quiet() {
    DrainInput();
    return StepUntil([&] { return board_->IsQuiet(); });
  }
  void DrainInput() {
    while (engine::Input::hasPendingEvents()) world_->Step();
    world_->Step();
  }
  void Step(int frames = 1) { world_->StepFrames(frames); }

  Item* At(int32_t i, int32_t j) const {
    Node* cell = board_->GetNode(i, j);
    return cell ? cell->item.get() : nullptr;
  }
  ITEM_TYPE KindAt(int32_t i, int32_t j) const {
    Item* piece = At(i, j);
    return piece ? piece->type : ITEM_TYPE::NONE;
  }

  engine::LogCapture log_;
  std::unique_ptr<engine::World> world_;
  Board* board_ = nullptr;
};

}  // namespace game::testing
