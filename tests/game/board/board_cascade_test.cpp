#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/board/board_fixture.h"

namespace game::testing {
namespace {

void ExpectAt(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// One column under a chocolate (so nothing new comes in). Swapping rows 6 and 7 lines up the
// three a's (orange); the b's (blue) above then fall onto the swapped b, and last the c (red)
// onto the two at the bottom: three passes of three pieces each.
const std::vector<std::string> kThreePassColumn = {"C", "r", "b", "b", "o", "o", "b", "o", "r", "r"};

TEST_F(BoardTest, EachFurtherCascadePassScoresMore) {
  Board& board = StartBoard({kThreePassColumn});
  int midgameRequests = 0;
  board.hooks.requestInterstitial = [&](std::string_view unit) { midgameRequests += unit == "midgame"; };
  QueueSwap(board, 6, 0, SWAP_DIRECTION::BOTTOM);
  ASSERT_TRUE(Settle());
  // 3 pieces at 10 points on the first pass, 3 at twice that, 3 at three times.
  EXPECT_EQ(board.score, 3 * 10 * 1 + 3 * 10 * 2 + 3 * 10 * 3);
  EXPECT_EQ(board.dropTime, 3);
  EXPECT_EQ(board.moveLeft, 19);
  EXPECT_EQ(midgameRequests, 1);
  for (int32_t i = 1; i < 10; ++i) EXPECT_EQ(At(i, 0), nullptr) << "row " << i;
  EXPECT_EQ(KindAt(0, 0), ITEM_TYPE::CHOCOLATE_1_LAYER);
  EXPECT_EQ(board.destroyingItems, 0);
  EXPECT_EQ(board.droppingItems, 0);
  EXPECT_EQ(board.flyingItems, 0);
  EXPECT_EQ(board.matching, 0);
  EXPECT_FALSE(board.lockSwap());
}

TEST_F(BoardTest, CellsUnderAChocolateFillDiagonallyFromTheLeftFirst) {
  Board& board = StartBoard({{"y C g", "r _ b", "b _ r"}, {1, 2, 3, 4}});
  engine::Ref<Item> upperLeft = At(0, 0), upperRight = At(0, 2);
  board.Drop();
  // The links change at once: the upper-left piece goes down the diagonal and on to the bottom.
  ASSERT_EQ(At(2, 1), upperLeft.get());
  ASSERT_EQ(upperLeft->dropPath.size(), 3u);
  ExpectAt(upperLeft->dropPath[0], board.NodeLocalPosition(0, 0));
  ExpectAt(upperLeft->dropPath[1], board.NodeLocalPosition(1, 1));
  ExpectAt(upperLeft->dropPath[2], board.NodeLocalPosition(2, 1));
  // The cell left empty takes a new piece, which in turn fills the middle from the left too.
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_NE(At(1, 1), upperRight.get());
  EXPECT_NE(At(0, 0), nullptr);
  EXPECT_EQ(At(0, 2), upperRight.get());
  EXPECT_EQ(board.droppingItems, 3);
  ASSERT_TRUE(StepUntil([&] { return board.IsQuiet(); }));
  EXPECT_EQ(board.droppingItems, 0);
  for (Item* piece : board.GetListItems()) {
    ASSERT_NE(piece, nullptr);
    ExpectAt(piece->transform().position(), piece->node->Position());
    EXPECT_TRUE(piece->dropPath.empty());
  }
}

TEST_F(BoardTest, APieceFallsThroughAPassThroughCellToTheCellBelow) {
  Board& board = StartBoard({{"C r", "C -", "C _", "C b"}});
  engine::Ref<Item> faller = At(0, 1);
  board.SetDropTargets();
  EXPECT_EQ(At(2, 1), faller.get());
  EXPECT_EQ(At(0, 1), nullptr);
  EXPECT_EQ(faller->node, board.GetNode(2, 1));
  // Until it is animated the piece is drawn where it was.
  ExpectAt(faller->transform().position(), board.NodeLocalPosition(0, 1));
  board.DropItems();
  EXPECT_EQ(board.droppingItems, 1);
  ASSERT_TRUE(StepUntil([&] { return board.droppingItems == 0; }));
  ExpectAt(faller->transform().position(), board.NodeLocalPosition(2, 1));
}

struct RefillCase {
  const char* name;
  std::vector<std::string> column;
  // Start heights of the new pieces by row, in cells: the row whose position it starts at.
  std::vector<std::pair<int32_t, float>> starts;
};

TEST_F(BoardTest, NewPiecesStartAboveTheFirstRowThatIsNotPassThrough) {
  const RefillCase cases[] = {
      {"open top", {"_", "_", "b"}, {{1, -1}, {0, -2}}},
      {"two pass-through cells on top", {"-", "-", "_", "_", "b"}, {{3, 1}, {2, 0}}},
      {"one pass-through cell on top", {"-", "_", "b"}, {{1, 0}}},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBoard({c.column});
    board.GenerateNewItems(true, engine::Vector3::zero());
    engine::Vector3 top = board.NodeLocalPosition(0, 0);
    for (auto [row, startRow] : c.starts) {
      SCOPED_TRACE(row);
      ASSERT_NE(At(row, 0), nullptr);
      ExpectAt(At(row, 0)->transform().position(), top - engine::Vector3{0, 0.96f * startRow, 0});
    }
    board.DropItems();
    ASSERT_TRUE(StepUntil([&] { return board.IsQuiet(); }));
    for (auto [row, startRow] : c.starts)
      ExpectAt(At(row, 0)->transform().position(), board.NodeLocalPosition(row, 0));
  }
}

TEST_F(BoardTest, NoNewPiecesBelowABlocker) {
  for (const char* blocker : {"C", "b^"}) {
    SCOPED_TRACE(blocker);
    NewWorld();
    Board& board = StartBoard({{blocker, "_", "#", "_"}});
    EXPECT_FALSE(board.GetNode(1, 0)->CanGenerateNewItem());
    EXPECT_FALSE(board.GetNode(3, 0)->CanGenerateNewItem());  // under no cell
    board.GenerateNewItems(true, engine::Vector3::zero());
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(At(3, 0), nullptr);
  }
}

TEST_F(BoardTest, APieceDestroyedWhileFallingLowersEachCounterOnce) {
  Board& board = StartBoard({{"C r", "C _", "C _", "C _", "C b"}});
  engine::Ref<Item> faller = At(0, 1);
  board.SetDropTargets();
  board.DropItems();
  ASSERT_EQ(board.droppingItems, 1);
  Step(3);
  ASSERT_TRUE(faller->dropping);
  EXPECT_TRUE(faller->Destroy(false));
  EXPECT_FALSE(faller->Destroy(false));  // already going
  EXPECT_EQ(board.destroyingItems, 1);
  ASSERT_TRUE(StepUntil([&] { return !faller; }));
  Step(30);
  EXPECT_EQ(board.destroyingItems, 0);
  EXPECT_EQ(board.droppingItems, 0);
  EXPECT_EQ(At(3, 1), nullptr);
  EXPECT_EQ(board.score, 0 * 10);  // no cascade ran, dropTime is still 0
}

TEST_F(BoardTest, ACagedPieceInALineLosesItsCageAndTheCascadeEnds) {
  Board& board = StartBoard({{"b^ b b", "r g r"}});
  engine::Ref<Item> caged = At(0, 0);
  board.FindMatches();
  ASSERT_TRUE(StepUntil([&] { return board.IsSettled(); }));
  EXPECT_FALSE(board.GetNode(0, 0)->cage);
  // The caged piece stayed while its line went; it may have fallen since.
  EXPECT_TRUE(caged);
  EXPECT_EQ(board.destroyingItems, 0);
  EXPECT_EQ(board.matching, 0);
}

TEST_F(BoardTest, ADestroyedPieceLeavesThePendingKindInItsCell) {
  Board& board = StartBoard({{"# # #", "g r g"}});
  Item* piece = At(1, 1);
  piece->next = ITEM_TYPE::COOKIE_5_BOMB_BREAKER;
  board.dropTime = 2;
  piece->Destroy(false);
  ASSERT_TRUE(StepUntil([&] { return board.destroyingItems == 0; }));
  EXPECT_EQ(KindAt(1, 1), ITEM_TYPE::COOKIE_5_BOMB_BREAKER);
  EXPECT_EQ(At(1, 1)->color, 5);
  EXPECT_EQ(board.score, 2 * 10);
}

struct IdleCase {
  const char* name;
  bool lockSwap;
  int32_t destroyingItems;
  GAME_STATE expected;
};

TEST_F(BoardTest, TheBoardReturnsToWaitingOnceNothingIsGoingOn) {
  const IdleCase cases[] = {
      {"idle", false, 0, GAME_STATE::WAITING_USER_SWAP},
      {"locked", true, 0, GAME_STATE::DESTROYING_ITEMS},
      {"a piece still shrinking", false, 1, GAME_STATE::DESTROYING_ITEMS},
  };
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBoard({{"g b r"}});
    board.state = GAME_STATE::DESTROYING_ITEMS;
    board._lockSwap = c.lockSwap;
    board.destroyingItems = c.destroyingItems;
    Step();
    EXPECT_EQ(board.state, c.expected);
  }
}

TEST_F(BoardTest, TheLastMoveEndsTheLevelWithTheLosePopup) {
  BoardLevel setup{kThreePassColumn};
  setup.moves = 1;
  Board& board = StartBoard(setup);
  std::vector<std::string> popups;
  board.hooks.openPopup = [&](std::string_view popup) { popups.emplace_back(popup); };
  QueueSwap(board, 6, 0, SWAP_DIRECTION::BOTTOM);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.moveLeft, 0);
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  EXPECT_EQ(board.PlayCount, 1);
  EXPECT_EQ(popups, std::vector<std::string>{"losePopup"});
}

}  // namespace
}  // namespace game::testing
