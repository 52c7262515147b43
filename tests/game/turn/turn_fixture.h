#pragma once

// Board tests of whole turns: the progress file in a scratch folder, and the board's popups,
// sounds, events and end-of-level services recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "game/board/board_fixture.h"
#include "game/ui/play_hud.h"
#include "game/ui/ui_target.h"
#include "game/ui/ui_top.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"
#include "support/scratch_folder.h"

namespace game::testing {

// Six columns under missing cells, so nothing new comes in and every move plays the same. Swapping
// (1, 2) to the right lines up three blues in row 1; after that, swapping (2, 0) to the right
// lines up three reds in row 2.
inline const std::vector<std::string> kTwoMoves = {"# # # # # #", "b b r b g g", "r g r r g r"};

class TurnTest : public BoardTest {
 protected:
  TurnTest() { engine::DataFolder::SetPath(folder_.path()); }
  ~TurnTest() override {
    NewWorld();
    engine::DataFolder::SetPath({});
  }

  // Starts the board of `setup` with the top bar and objective bar when `withBars`; `adjust`
  // changes the loaded level before the board builds it.
  Board& StartTurnBoard(const BoardLevel& setup, bool withBars = true,
                        const std::function<void(LevelLoader&)>& adjust = {}) {
    LoadBoardLevel(setup);
    if (adjust) adjust(LevelLoader::instance());
    board_ = BuildPlayScene().board;
    if (withBars) hud_ = BuildPlayHud(*board_);
    Record(*board_);
    if (beforeStart_) beforeStart_(*board_);
    world_->Step();
    EXPECT_TRUE(StepUntil([&] { return board_->IsSettled(); }));
    return *board_;
  }

  void Record(Board& board) {
    board.hooks.openPopup = [this](std::string_view popup) { popups_.emplace_back(popup); };
    board.hooks.playSound = [this](std::string_view cue) { sounds_.emplace_back(cue); };
    board.hooks.onEvent = [this](const BoardEvent& event) { events_.push_back(event); };
    board.services.submitScore = [this](int32_t level, bool won) {
      submitted_.push_back(std::to_string(level) + (won ? " won" : " lost"));
    };
    board.services.showInterstitial = [this] { ++interstitials_; };
  }

  int Count(const std::vector<std::string>& list, std::string_view value) const {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
  }
  std::vector<BoardEvent> EventsOf(BoardEvent::Kind kind) const {
    std::vector<BoardEvent> found;
    for (const BoardEvent& event : events_)
      if (event.kind == kind) found.push_back(event);
    return found;
  }

  // The progress as the file holds it.
  progress::PlayerProgress Stored() const {
    std::optional<std::string> bytes = engine::files::ReadFile(folder_ / "cookie.dat");
    if (!bytes) return {};
    progress::NrbfStringFile::Decoded decoded = progress::NrbfStringFile::Decode(*bytes);
    progress::ParsedProgress parsed = progress::ParseProgressJson(decoded.text.value_or(""));
    return parsed.progress.value_or(progress::PlayerProgress{});
  }

  crumblix_test::ScratchFolder folder_;
  // Runs on the board before it starts (to give it more of the scene).
  std::function<void(Board&)> beforeStart_;
  PlayHud hud_;
  std::vector<std::string> popups_;
  std::vector<std::string> sounds_;
  std::vector<BoardEvent> events_;
  std::vector<std::string> submitted_;
  int interstitials_ = 0;
};

}  // namespace game::testing
