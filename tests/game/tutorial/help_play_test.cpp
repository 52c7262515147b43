#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tutorial/tutorial_fixture.h"

namespace game::testing {
namespace {

bool TutorialRunning(const Board& board) {
  return board.hooks.tutorialStep && board.hooks.tutorialStep().has_value();
}

class TutorialPlayTest : public TutorialTest {
 protected:
  // Checks that the tutorial is over: back to step 0, "Help" switched off, the board free.
  void ExpectEnded(const Board& board) const {
    EXPECT_FALSE(help_->help);
    EXPECT_EQ(help_->step, 0);
    EXPECT_FALSE(help_->gameObject()->activeSelf());
    EXPECT_FALSE(TutorialRunning(board));
  }

  // Makes the two cells of the shown swap hold cookies of one colour that line up with nothing,
  // so that swapping them changes nothing and slides back.
  void MakeShownSwapFutile(Board& board) {
    auto [cell, direction] = ShownSwap();
    Node* first = board.GetNode(cell.first, cell.second);
    Node* second = direction == SWAP_DIRECTION::RIGHT ? first->RightNeighbor() : first->BottomNeighbor();
    for (int32_t color = 1; color <= 6; ++color) {
      for (Node* node : {first, second}) {
        if (Item* old = node->item.get()) {
          node->item = nullptr;
          engine::GameObject::Destroy(old->gameObject());
        }
        node->GenerateItem(CookieOfColor(color));
      }
      if (board.GetMatches(FIND_DIRECTION::NONE, 3).empty()) return;
    }
    FAIL() << "no colour fits both cells";
  }
};

TEST_F(TutorialPlayTest, LevelWithoutTutorialSwitchesHelpOffAtOnce) {
  Board& board = StartLevel(8);
  ExpectEnded(board);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialPlayTest, LevelOneWalksThroughItsStepsAndThenEnds) {
  Board& board = StartLevel(1);
  EXPECT_EQ(Shown(), "Level 1 Step 1");
  EXPECT_EQ(Help().step, 1);
  Press("next");
  EXPECT_EQ(Shown(), "Level 1 Step 2");
  EXPECT_EQ(Help().step, 2);
  // Only the shown swap goes through: dragging its piece sideways ends the drag.
  Swap(0, 5, SWAP_DIRECTION::RIGHT);
  EXPECT_TRUE(EventsOf(BoardEvent::Kind::Swap).empty());
  EXPECT_EQ(Shown(), "Level 1 Step 2");
  SwapShown();
  ASSERT_EQ(EventsOf(BoardEvent::Kind::Swap).size(), 1U);
  EXPECT_EQ(Shown(), "Level 1 Step 3");
  EXPECT_EQ(Help().step, 3);
  EXPECT_TRUE(TutorialRunning(board));
  // The move on the last overlay ends the tutorial, so the board's idle hint comes back.
  std::optional<CookieSwap> move = FindCookieSwap(board, true);
  ASSERT_TRUE(move.has_value());
  Swap(move->i, move->j, move->direction);
  ExpectEnded(board);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialPlayTest, LevelThreeShowsOneStepPerSettledBoardAndEndsAfterTheLast) {
  Board& board = StartLevel(3);
  for (int32_t step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(Shown(), "Level 3 Step " + std::to_string(step));
    SwapShown();
  }
  EXPECT_EQ(Shown(), "Level 3 Step 5");
  std::optional<CookieSwap> move = FindCookieSwap(board, true);
  ASSERT_TRUE(move.has_value());
  Swap(move->i, move->j, move->direction);
  ExpectEnded(board);
}

TEST_F(TutorialPlayTest, LevelThreeEndsOnASwapThatSlidesBackAtAnyStep) {
  for (int32_t step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    Board& board = StartLevel(3);
    while (Help().step < step) SwapShown();
    ASSERT_EQ(Shown(), "Level 3 Step " + std::to_string(step));
    if (step < 5) {
      MakeShownSwapFutile(board);
      Step();
      SwapShown();
    } else {
      std::optional<CookieSwap> futile = FindCookieSwap(board, false);
      ASSERT_TRUE(futile.has_value());
      Swap(futile->i, futile->j, futile->direction);
    }
    ExpectEnded(board);
    events_.clear();
  }
}

TEST_F(TutorialPlayTest, LevelSixEndsWithTheFirstSwap) {
  Board& board = StartLevel(6);
  EXPECT_EQ(Shown(), "Level 6 Step 1");
  SwapShown();
  ExpectEnded(board);
}

TEST_F(TutorialPlayTest, ReplayingALevelShowsItsTutorialAgain) {
  StartLevel(1);
  Press("skip");
  EXPECT_FALSE(Help().help);
  // Even though the level is long passed.
  TheGameData().SaveOpendedLevel(20);
  StartLevel(1);
  EXPECT_EQ(Shown(), "Level 1 Step 1");
  EXPECT_TRUE(Help().help);
}

TEST_F(TutorialPlayTest, SkipEndsTheTutorialAtAnyStep) {
  Board& board = StartLevel(2);
  SwapShown();
  EXPECT_EQ(Shown(), "Level 2 Step 2");
  Press("skip");
  ExpectEnded(board);
  EXPECT_FALSE(Configure::instance().touchIsSwallowed);
}

// A press that lands on an overlay's control over the board must not start a drag there.
TEST_F(TutorialPlayTest, HeldFingerOnAnOverlayControlKeepsTheBoardStill) {
  struct Case {
    const char* control;
    const char* shownAfterRelease;
  };
  for (const Case& c : {Case{"next", "Level 1 Step 2"}, Case{"skip", ""}, Case{"mask", "Level 1 Step 1"}}) {
    SCOPED_TRACE(c.control);
    Board& board = StartLevel(1);
    events_.clear();
    // The mask is pressed over the board's second row, the buttons where they lie on the board.
    engine::Vector2 point = std::string(c.control) == "mask" ? WorldToScreen(board.GetNode(1, 4)->Position())
                                                             : ControlPoint(c.control);
    Item* under = nullptr;
    for (Node* node : board.nodes) {
      engine::Vector2 centre = WorldToScreen(node->Position());
      float half = WorldToScreen({Board::NodeSize() / 2, 0, 0}).x - WorldToScreen({0, 0, 0}).x;
      if (node->item && std::abs(centre.x - point.x) < half && std::abs(centre.y - point.y) < half)
        under = node->item.get();
    }
    ASSERT_NE(under, nullptr) << "the control should lie over a piece";
    PressDown(point);
    EXPECT_TRUE(Configure::instance().touchIsSwallowed);
    engine::Vector2 below = WorldToScreen(under->transform().position() - engine::Vector3{0, 1, 0});
    engine::Input::Queue({engine::PointerEventType::Move, below});
    Step(30);
    EXPECT_FALSE(under->drag);
    Release(point);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Configure::instance().touchIsSwallowed);
    EXPECT_TRUE(EventsOf(BoardEvent::Kind::Swap).empty());
    EXPECT_EQ(Shown(), c.shownAfterRelease);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The booster bar drives the second step of a booster's unlock level: a tapped booster hides
// the first overlay and shows the second; using the booster then ends the tutorial.
TEST_F(TutorialPlayTest, BoosterLevelEndsAfterItsSecondStep) {
  Board& board = StartLevel(7);
  EXPECT_EQ(Shown(), "Level 7 Step 1");
  Help().Hide();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Help().step, 1);
  EXPECT_TRUE(Help().help);
  Help().ShowBoosterStep(7);
  EXPECT_EQ(Shown(), "Level 7 Step 2");
  EXPECT_EQ(Help().step, 2);
  Help().Hide();
  ExpectEnded(board);
}

}  // namespace
}  // namespace game::testing
