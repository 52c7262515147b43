// When the hint shakes: after the idle delay, again while the player stays idle, never while a
// swap runs, and not at all with hints switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "game/board/play_scene.h"
#include "game/hints/hint_fixture.h"

namespace game::testing {
namespace {

// One frame of slack at 60 Hz on either side of a due time.
constexpr float kFrame = 1.0f / 60 + 1e-4f;
constexpr float kDelay = 2;  // the fixture's hint delay
constexpr float kAfterShake = 1.5f;

// A board whose only move is pattern 1: (2, 2) up beside (1, 1) and (1, 0).
std::vector<std::string> OneMoveRows() {
  std::vector<std::string> rows = NoMoveRows(6, 6);
  SetToken(rows, 1, 0, "r");
  SetToken(rows, 1, 1, "r");
  SetToken(rows, 2, 2, "r");
  return rows;
}

TEST_F(HintTest, TheHintShakesAfterTheDelayAndAgainWhileThePlayerIsIdle) {
  StartTurnBoard({OneMoveRows()}, false);
  float checked = engine::Time::time();
  ASSERT_EQ(Hinted(), (CellList{{2, 2}, {1, 1}, {1, 0}}));
  std::vector<float> starts = ShakeStarts(3 * (kDelay + kAfterShake) + 0.5f);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0] - checked, kDelay, 2 * kFrame);
  EXPECT_NEAR(starts[1] - starts[0], kDelay + kAfterShake, 2 * kFrame);
  EXPECT_NEAR(starts[2] - starts[1], kDelay + kAfterShake, 2 * kFrame);
}

TEST_F(HintTest, OnlyTheHintedPiecesShakeAndTheyEndUpright) {
  StartTurnBoard({OneMoveRows()}, false);
  ASSERT_TRUE(StepUntil([&] { return AnyShaking(); }));
  Step(10);
  for (const Node* cell : board_->nodes) {
    const Item* piece = cell->item.get();
    bool hinted = Contains(Hinted(), {cell->i, cell->j});
    EXPECT_EQ(HintAnimation::Of(*piece) && HintAnimation::Of(*piece)->Shaking(), hinted);
    if (!hinted) {
      EXPECT_EQ(piece->transform().localEulerZ, 0.0f);
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !AnyShaking(); }));
  Step(15);  // the 0.2 s turn back
  for (const Node* cell : board_->nodes) EXPECT_NEAR(cell->item->transform().localEulerZ, 0.0f, 1e-4f);
}

TEST_F(HintTest, ASecondShowHintWithinTheDelayShowsItOnceAFullDelayLater) {
  StartTurnBoard({OneMoveRows()}, false);
  Step(60);
  float again = engine::Time::time();
  board_->ShowHint();
  std::vector<float> starts = ShakeStarts(kDelay + 1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0] - again, kDelay, 2 * kFrame);
}

// The swap that slides back comes while the shown hint waits its 1.5 s: its restart of the
// countdown must not be lost, or no hint would ever show again.
TEST_F(HintTest, ASwapHidesTheHintAndHintsComeBackAfterItSlidesBack) {
  StartTurnBoard({OneMoveRows()}, false);
  ASSERT_TRUE(StepUntil([&] { return AnyShaking(); }));
  QueueSwap(*board_, 4, 4, SWAP_DIRECTION::RIGHT);  // two background cookies: no line
  ASSERT_TRUE(StepUntil([&] { return board_->isItemsSwap; }));
  Step();
  EXPECT_TRUE(board_->hintItems.empty());
  EXPECT_FALSE(AnyShaking());
  ASSERT_TRUE(Settle());
  float back = engine::Time::time();
  EXPECT_EQ(EventsOf(BoardEvent::Kind::Swap).back().stood, false);
  std::vector<float> starts = ShakeStarts(2 * (kDelay + kAfterShake) + 1);
  ASSERT_FALSE(starts.empty());
  EXPECT_GE(starts[0] - back, kDelay - 2 * kFrame);
}

TEST_F(HintTest, WithHintsOffNothingShakesButABoardWithoutMovesIsStillReshuffled) {
  Configure::instance().showHint = false;
  StartTurnBoard({NoMoveRows(6, 6), {1, 2, 3, 4}}, false);
  ASSERT_EQ(Reshuffles().size(), 1u);
  EXPECT_EQ(Count(popups_, "noMatchesPopup"), 1);
  std::vector<float> starts = ShakeStarts(3 * (kDelay + kAfterShake));
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(board_->hintItems.empty());
  EXPECT_EQ(board_->checkHintCall, 0);
}

TEST_F(HintTest, WithoutMovesLeftTheCheckKeepsItsGuardUntilTheLevelIsContinued) {
  StartTurnBoard({OneMoveRows()}, false);
  ASSERT_TRUE(StepUntil([&] { return board_->checkHintCall == 0; }));
  board_->HideHint();
  board_->moveLeft = 0;
  board_->CheckHint();
  Step(120);
  EXPECT_EQ(board_->checkHintCall, 1);
  EXPECT_TRUE(board_->hintItems.empty());
  board_->ContinueLevel();
  ASSERT_TRUE(StepUntil([&] { return !board_->hintItems.empty(); }, 60));
  EXPECT_EQ(board_->checkHintCall, 0);
  EXPECT_EQ(Hinted(), (CellList{{2, 2}, {1, 1}, {1, 0}}));
}

}  // namespace
}  // namespace game::testing
