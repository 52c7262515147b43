/*
 * Drives swaps through queued pointer events and checks which drags count as a swap, when a swap
 * stands or slides back, when presses are ignored and which swaps a tutorial allows. Tests queue
 * the events, call Step so that the board takes them, look at the touched and swapped pieces in
 * the middle of the swap, and call Settle before judging the final board.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "game/board/board_fixture.h"
#include "game/board/tutorial_swap_gate.h"

namespace game::testing {
namespace {

using engine::PointerEventType;

struct SwapCase {
  const char* name;
  std::vector<std::string> rows;
  // Copied into Configure before the board starts; when false, a swap that makes nothing is kept
  // instead of undone.
  bool checkSwap;
  // Whether the swap is kept, which also decides whether it costs a move.
  bool stands;
};

// Drags the piece at (0, 0) onto its right neighbour through the pointer, as a player does.
TEST_F(BoardTest, ASwapStandsOnlyWithALineOrASpecialPairOtherwiseItSlidesBack) {
  // In the first case the swap turns "g b g g" into "b g g g", a line of three. The other boards
  // make no line, so their result depends on the pair of pieces and on checkSwap alone.
  const SwapCase cases[] = {
      {"makes a line", {"g b g g", "r g r r"}, true, true},
      {"makes nothing", {"g b r", "r g b"}, true, false},
      {"makes nothing, undo switched off", {"g b r", "r g b"}, false, true},
      {"rainbow and a cookie", {"W b r", "r g b"}, true, true},
      {"rainbow and a breaker", {"W b= r", "r g b"}, true, true},
      {"two breakers", {"g@ b| r", "r g b"}, true, true},
      {"rainbow and a gingerbread", {"W Gb r", "r g b"}, true, false},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Configure::instance().checkSwap = c.checkSwap;
    Board& board = StartBoard({c.rows});
    // Held from before the swap, because At(0, 0) later gives whichever piece lies in that cell by
    // then.
    engine::Ref<Item> dragged = At(0, 0), partner = At(0, 1);
    ITEM_TYPE draggedKind = dragged->type;
    QueueSwap(board, 0, 0, SWAP_DIRECTION::RIGHT);
    Step(2);  // the press, then the move that starts the swap
    EXPECT_TRUE(board.isItemsSwap);
    EXPECT_EQ(board.touchedItem, dragged.get());
    EXPECT_EQ(board.swappedItem, partner.get());
    ASSERT_TRUE(Settle());
    // The board starts with 20 moves: a swap that stands costs one, and one that slides back costs
    // none.
    EXPECT_EQ(board.moveLeft, c.stands ? 19 : 20);
    EXPECT_FALSE(board.isItemsSwap);
    // Once something has been cleared, pieces may be gone or have fallen, so their places can be
    // compared only while the score is still 0.
    if (c.stands && board.score == 0) {
      // No line was cleared: the two pieces simply changed places.
      EXPECT_EQ(At(0, 1), dragged.get());
      EXPECT_EQ(At(0, 0), partner.get());
    }
    // Sliding back has to restore the piece's node, exact position, kind and drag flag, not just
    // the contents of the two cells.
    if (!c.stands) {
      EXPECT_EQ(At(0, 0), dragged.get());
      EXPECT_EQ(At(0, 1), partner.get());
      EXPECT_EQ(dragged->node, board.GetNode(0, 0));
      EXPECT_EQ(dragged->transform().position(), board.NodeLocalPosition(0, 0));
      EXPECT_EQ(dragged->type, draggedKind);
      EXPECT_FALSE(dragged->drag);
    }
  }
}

// The swap turns the top row into "b g g g", so the dragged g ends in column 1 as part of the line
// and its handle becomes empty once it is destroyed.
TEST_F(BoardTest, ASwapThatMakesALineClearsItAndTheBoardSettles) {
  Board& board = StartBoard({{"g b g g", "r p r r"}, {1, 2, 4, 5}});
  engine::Ref<Item> dragged = At(0, 0);
  QueueSwap(board, 0, 0, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(dragged);  // it was part of the line
  // Only a lower bound, since the random refill may form further lines that score as well; the
  // move count stays exact because a cascade costs no moves.
  EXPECT_GE(board.score, 30);
  EXPECT_EQ(board.moveLeft, 19);
  // Each counter has to return to zero, or the board would still count work in progress after it
  // has settled.
  EXPECT_EQ(board.destroyingItems, 0);
  EXPECT_EQ(board.droppingItems, 0);
  EXPECT_EQ(board.matching, 0);
  EXPECT_TRUE(board.GetMatches(FIND_DIRECTION::NONE, 3).empty());
  for (Item* piece : board.GetListItems()) {
    ASSERT_NE(piece, nullptr);  // refilled
    EXPECT_EQ(piece->transform().position(), piece->node->Position());
  }
}

struct DragCase {
  const char* name;
  float dx, dy;  // pointer movement in world units
  std::optional<std::pair<int32_t, int32_t>> neighbour;
  bool stillDragging;  // a recognised swap keeps the drag until the swap ends
};

// The start is cell (1, 1). A move of 0.08 is below the threshold and keeps waiting, while 0.12 up
// reaches row 0, because rows count downwards. With 0.2 across and 0.05 up the larger part
// decides; with equal parts neither axis wins and the drag ends.
TEST_F(BoardTest, ADragLongerThanATenthOfAUnitAlongOneAxisPicksTheNeighbour) {
  const DragCase cases[] = {
      {"0.08 right waits", 0.08f, 0, std::nullopt, true},
      {"0.12 right", 0.12f, 0, std::pair{1, 2}, true},
      {"0.12 left", -0.12f, 0, std::pair{1, 0}, true},
      {"0.12 up", 0, 0.12f, std::pair{0, 1}, true},
      {"0.12 down", 0, -0.12f, std::pair{2, 1}, true},
      {"mostly right", 0.2f, 0.05f, std::pair{1, 2}, true},
      {"exactly diagonal ends the drag", 0.12f, 0.12f, std::nullopt, false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBoard({{"g b r", "r g b", "b r g"}});
    // The screen centre lies in cell (1, 1), at equal x and y so that equal pixel moves give
    // exactly equal world moves.
    engine::Camera::main()->transform().localPosition = {-0.25f, -0.25f, -10};
    // An orthographic view is twice orthographicSize units high, so this divides world height by
    // pixel height. Its inverse turns the movement of the case into pixels.
    float unitsPerPixel =
        2 * engine::Camera::main()->orthographicSize / static_cast<float>(engine::Screen::height());
    engine::Vector2 centre{270, 480};
    engine::Ref<Item> pressed = At(1, 1);
    // The press gets a step of its own, so that the drag flag can be checked before the pointer
    // moves.
    engine::Input::Queue({PointerEventType::Down, centre});
    Step();
    ASSERT_TRUE(pressed->drag);
    engine::Input::Queue(
        {PointerEventType::Move, centre + engine::Vector2{c.dx, c.dy} * (1 / unitsPerPixel)});
    Step();
    EXPECT_EQ(pressed->drag, c.stillDragging);
    if (c.neighbour) {
      EXPECT_EQ(board.touchedItem, pressed.get());
      EXPECT_EQ(pressed->neighborNode, board.GetNode(c.neighbour->first, c.neighbour->second));
      EXPECT_TRUE(board.isItemsSwap);
    } else {
      EXPECT_FALSE(board.touchedItem);
      EXPECT_FALSE(board.isItemsSwap);
    }
  }
}

TEST_F(BoardTest, PressesAreIgnoredWhileLockedOrWithoutMoves) {
  struct Lock {
    const char* name;
    bool lockSwap;
    int32_t moves;
    GAME_STATE state;
  };
  // Each row sets one obstacle and leaves the other two fields at values that would let the press
  // through, so each check is tested alone.
  const Lock locks[] = {{"cascade running", true, 20, GAME_STATE::WAITING_USER_SWAP},
                        {"no moves left", false, 0, GAME_STATE::WAITING_USER_SWAP},
                        {"popup open", false, 20, GAME_STATE::OPENING_POPUP}};
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.name);
    NewWorld();
    Board& board = StartBoard({{"g b r", "r g b"}});
    board._lockSwap = lock.lockSwap;
    board.moveLeft = lock.moves;
    board.state = lock.state;
    engine::Input::Queue({PointerEventType::Down, WorldToScreen(board.NodeLocalPosition(0, 0))});
    Step();
    EXPECT_FALSE(At(0, 0)->drag);
  }
}

struct GateCase {
  const char* name;
  // Empty when no tutorial is running.
  std::optional<int32_t> step;
  SWAP_DIRECTION direction;
  bool swaps;
};

// On level 1 at step 2 the shown swap moves cell 5 down. The same step refuses a move to the
// right, which is free at step 3 and without a tutorial.
TEST_F(BoardTest, TheFirstTutorialLevelsAllowOnlyTheSwapTheyShow) {
  const GateCase cases[] = {
      {"step 2, the shown swap", 2, SWAP_DIRECTION::BOTTOM, true},
      {"step 2, another swap", 2, SWAP_DIRECTION::RIGHT, false},
      {"step 3 shows no swap", 3, SWAP_DIRECTION::RIGHT, true},
      {"no tutorial running", std::nullopt, SWAP_DIRECTION::RIGHT, true},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    BoardLevel setup{{"* * * * * * * * *", "* * * * * * * * *"}};
    setup.level = 1;
    LoadBoardLevel(setup);
    board_ = BuildPlayScene().board;
    // The step is copied into the hook, so the hook does not depend on the loop variable.
    board_->hooks.tutorialStep = [step = c.step] { return step; };
    ASSERT_TRUE(Settle());
    engine::Ref<Item> dragged = At(0, 5);  // cell 5 of level 1
    QueueSwap(*board_, 0, 5, c.direction);
    // Only the start of the swap is judged, before it is known whether it stands, so the random
    // pieces do not affect the result.
    Step(2);
    EXPECT_EQ(board_->touchedItem == dragged.get(), c.swaps);
    EXPECT_EQ(board_->isItemsSwap, c.swaps);
  }
  // Either piece of the shown pair may be dragged; levels past the tutorials are free.
  EXPECT_TRUE(TutorialAllowsSwap(2, 1, 17, SWAP_DIRECTION::TOP));
  // The right piece dragged the wrong way is refused too. In the level 6 pair, cell 46 dragged
  // left reaches cell 45, but cell 45 dragged left is a different swap.
  EXPECT_FALSE(TutorialAllowsSwap(2, 1, 17, SWAP_DIRECTION::BOTTOM));
  EXPECT_TRUE(TutorialAllowsSwap(6, 1, 46, SWAP_DIRECTION::LEFT));
  EXPECT_FALSE(TutorialAllowsSwap(6, 1, 45, SWAP_DIRECTION::LEFT));
  EXPECT_TRUE(TutorialAllowsSwap(7, 1, 0, SWAP_DIRECTION::RIGHT));
}

}  // namespace
}  // namespace game::testing
