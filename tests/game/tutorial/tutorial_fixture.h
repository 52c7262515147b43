#pragma once

// Tutorial tests on the shipped level files: the play scene with its interface and "Help", the
// overlays' controls pressed through real pointer input.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/board/tutorial_swap_gate.h"
#include "game/turn/level_result.h"
#include "game/turn/turn_fixture.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_scene.h"
#include "game/tutorial/help_templates.h"

namespace game::testing {

class TutorialTest : public TurnTest {
 protected:
  TutorialTest()
      : previousLevelRoot_(LevelLoader::ResourcesRoot()), previousResourceRoot_(engine::Resources::root()) {
    LevelLoader::SetResourcesRoot(CRUMBLIX_TEST_RESOURCES);
    engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
    engine::Screen::SetSize(540, 960);
  }
  ~TutorialTest() override {
    engine::Input::Reset();
    LevelLoader::SetResourcesRoot(previousLevelRoot_);
    engine::Resources::SetRoot(previousResourceRoot_);
  }

  // Opens a shipped level in a fresh world and waits for the board to take swaps.
  Board& StartLevel(int32_t level, uint64_t seed = 1) {
    NewWorld(seed);
    Configure::instance().Reset();
    LevelLoader& loader = LevelLoader::instance();
    loader.level = level;
    EXPECT_TRUE(loader.LoadLevel()) << "level " << level;
    board_ = BuildPlayScene().board;
    hud_ = BuildPlayHud(*board_);
    help_ = GameHelp::BuildHelp(*board_, *hud_.canvas);
    Record(*board_);
    world_->Step();
    EXPECT_TRUE(StepUntil([&] { return board_->IsSettled(); }));
    return *board_;
  }

  GameHelp::Help& Help() const { return *help_; }
  bool HelpActive() const { return help_->gameObject()->activeInHierarchy(); }
  // The overlay on screen, "" when none.
  std::string Shown() const {
    engine::GameObject* overlay = help_->gameObject()->activeInHierarchy() ? help_->ShownOverlay() : nullptr;
    return overlay ? overlay->name : "";
  }

  // The swap the current step shows, as (i, j) of its first cell and the direction toward the other.
  std::pair<std::pair<int32_t, int32_t>, SWAP_DIRECTION> ShownSwap() const {
    auto orders = TutorialShownSwap(LevelLoader::instance().level, help_->step);
    EXPECT_TRUE(orders.has_value());
    if (!orders) return {{0, 0}, SWAP_DIRECTION::NONE};
    int32_t columns = board_->columnCount();
    bool sideways = orders->second == orders->first + 1;
    return {{orders->first / columns, orders->first % columns},
            sideways ? SWAP_DIRECTION::RIGHT : SWAP_DIRECTION::BOTTOM};
  }
  void Swap(int32_t i, int32_t j, SWAP_DIRECTION direction) {
    QueueSwap(*board_, i, j, direction);
    ASSERT_TRUE(Settle());
  }
  void SwapShown() {
    auto [cell, direction] = ShownSwap();
    Swap(cell.first, cell.second, direction);
  }

  // Where a press reaches a control of the shown overlay, in screen pixels.
  engine::Vector2 ControlPoint(std::string_view control) const {
    engine::GameObject* overlay = help_->ShownOverlay();
    std::optional<engine::Vector2> point =
        overlay ? GameHelp::ControlPressPoint(*overlay, control) : std::nullopt;
    EXPECT_TRUE(point.has_value()) << control;
    return engine::CanvasToScreen(point.value_or(engine::Vector2{}));
  }
  void PressDown(engine::Vector2 screen) {
    engine::Input::Queue({engine::PointerEventType::Down, screen});
    Step();
  }
  void Release(engine::Vector2 screen) {
    engine::Input::Queue({engine::PointerEventType::Up, screen});
    Step();
  }
  void Press(std::string_view control) {
    engine::Vector2 point = ControlPoint(control);
    PressDown(point);
    Release(point);
    ASSERT_TRUE(Settle());
  }

  GameHelp::Help* help_ = nullptr;

 private:
  std::filesystem::path previousLevelRoot_;
  std::filesystem::path previousResourceRoot_;
};

}  // namespace game::testing

namespace game::testing {

// A swap of two plain uncaged cookies, from (i, j) to the right or down, that lines up three
// (`makesLine`) or lines up nothing.
struct CookieSwap {
  int32_t i = 0, j = 0;
  SWAP_DIRECTION direction = SWAP_DIRECTION::RIGHT;
};

inline int32_t PlainColor(const Board& board, int32_t i, int32_t j) {
  Node* node = board.GetNode(i, j);
  Item* piece = node ? node->item.get() : nullptr;
  if (!piece || node->cage || !IsCookie(piece->type) || !piece->Movable()) return -1;
  return piece->color;
}

// Colour of a piece that lines up with its colour (cookies, breakers, gingerbread), -1 otherwise.
inline int32_t LineColor(const Board& board, int32_t i, int32_t j) {
  Node* node = board.GetNode(i, j);
  Item* piece = node ? node->item.get() : nullptr;
  if (!piece || !piece->Matchable() || IsRainbow(piece->type) || piece->color <= 0) return -1;
  return piece->color;
}

using ColorGrid = std::vector<std::vector<int32_t>>;

inline bool LineThrough(const ColorGrid& grid, int32_t i, int32_t j) {
  int32_t color = grid[i][j];
  if (color < 0) return false;
  auto run = [&](int32_t di, int32_t dj) {
    int32_t count = 1;
    for (int32_t s : {-1, 1}) {
      for (int32_t k = 1;; ++k) {
        int32_t y = i + s * k * di, x = j + s * k * dj;
        if (y < 0 || x < 0 || y >= static_cast<int32_t>(grid.size()) ||
            x >= static_cast<int32_t>(grid[y].size()) || grid[y][x] != color)
          break;
        ++count;
      }
    }
    return count >= 3;
  };
  return run(0, 1) || run(1, 0);
}

inline std::optional<CookieSwap> FindCookieSwap(const Board& board, bool makesLine) {
  ColorGrid grid(board.rowCount(), std::vector<int32_t>(board.columnCount(), -1));
  for (int32_t i = 0; i < board.rowCount(); ++i)
    for (int32_t j = 0; j < board.columnCount(); ++j) grid[i][j] = LineColor(board, i, j);
  for (int32_t i = 0; i < board.rowCount(); ++i) {
    for (int32_t j = 0; j < board.columnCount(); ++j) {
      for (auto [di, dj, direction] :
           {std::tuple{0, 1, SWAP_DIRECTION::RIGHT}, {1, 0, SWAP_DIRECTION::BOTTOM}}) {
        int32_t y = i + di, x = j + dj;
        if (y >= board.rowCount() || x >= board.columnCount()) continue;
        if (PlainColor(board, i, j) < 0 || PlainColor(board, y, x) < 0) continue;
        if (grid[i][j] == grid[y][x]) continue;
        std::swap(grid[i][j], grid[y][x]);
        bool line = LineThrough(grid, i, j) || LineThrough(grid, y, x);
        std::swap(grid[i][j], grid[y][x]);
        if (line == makesLine) return CookieSwap{i, j, direction};
      }
    }
  }
  return std::nullopt;
}

}  // namespace game::testing
