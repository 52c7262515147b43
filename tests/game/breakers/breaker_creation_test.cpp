#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/breakers/breaker_fixture.h"

namespace game::testing {
namespace {

struct SwapCreation {
  const char* name;
  std::vector<std::string> rows;
  int32_t i, j;
  SWAP_DIRECTION direction;
  std::vector<Created> expected;
};

// The swap decides first: its breaker goes on the swapped cell, oriented by the gesture.
TEST_F(BreakerTest, AStandingSwapLeavesItsBreakerOnTheMovedPieceByTheGesture) {
  const SwapCreation cases[] = {
      {"horizontal swap into a vertical four: row breaker",
       {"C C C", "g b r", "o b y", "b r p", "y b o"},
       3,
       0,
       SWAP_DIRECTION::RIGHT,
       {{{3, 1}, ITEM_TYPE::COOKIE_1_ROW_BREAKER}}},
      {"vertical swap into a horizontal four: column breaker",
       {"C C C C", "b b r b", "g o b y"},
       2,
       2,
       SWAP_DIRECTION::TOP,
       {{{1, 2}, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}},
      {"the partner makes the four",
       {"C C C C", "b b r b", "g o b y"},
       1,
       2,
       SWAP_DIRECTION::BOTTOM,
       {{{1, 2}, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}},
      {"a line of five: rainbow on the moved piece",
       {"C C C C C", "b b r b b", "g o b y p"},
       2,
       2,
       SWAP_DIRECTION::TOP,
       {{{1, 2}, ITEM_TYPE::COOKIE_RAINBOW}}},
  };
  for (const SwapCreation& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBreakerBoard({c.rows});
    QueueSwap(board, c.i, c.j, c.direction);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(created_, c.expected);
    EXPECT_EQ(board.moveLeft, 19);
  }
}

// No blue or red: the painted blue cells are the only line on the board.
const std::vector<std::string> kCreationBase = {"o p y g o", "y g o p y", "g o p y g", "p y g o p", "o p y g o"};

std::vector<std::string> UnderChocolate() {
  std::vector<std::string> rows = {"C C C C C"};
  rows.insert(rows.end(), kCreationBase.begin(), kCreationBase.end());
  return rows;
}

struct CascadeCreation {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> painted;
  std::vector<Created> expected;
  bool topRowIsGrid = false;  // no chocolate row: row 0 holds pieces
};

// Lines that the cascade finds (no swap decided first): the anchor is the first cell in board
// order, and crossings give bombs or X breakers.
TEST_F(BreakerTest, CascadeLinesLeaveTheirBreakerOnTheCellTheShapeChooses) {
  const CascadeCreation cases[] = {
      {"horizontal four: column breaker on the leftmost",
       {{3, 0}, {3, 1}, {3, 2}, {3, 3}},
       {{{3, 0}, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}},
      {"vertical four: row breaker on the topmost",
       {{1, 2}, {2, 2}, {3, 2}, {4, 2}},
       {{{1, 2}, ITEM_TYPE::COOKIE_1_ROW_BREAKER}}},
      {"horizontal five: rainbow in the middle",
       {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}},
       {{{3, 2}, ITEM_TYPE::COOKIE_RAINBOW}}},
      {"vertical five: rainbow on the top",
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
       {{{1, 1}, ITEM_TYPE::COOKIE_RAINBOW}}},
      {"L: bomb on the corner",
       {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
       {{{3, 0}, ITEM_TYPE::COOKIE_1_BOMB_BREAKER}}},
      {"T inside the grid: X breaker on the crossing",
       {{3, 1}, {3, 2}, {3, 3}, {4, 2}, {5, 2}},
       {{{3, 2}, ITEM_TYPE::COOKIE_1_X_BREAKER}}},
      {"plus: X breaker on the crossing",
       {{2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 2}},
       {{{3, 2}, ITEM_TYPE::COOKIE_1_X_BREAKER}}},
      {"two unrelated threes: nothing", {{1, 0}, {1, 1}, {1, 2}, {5, 2}, {5, 3}, {5, 4}}, {}},
      {"T with its crossing in the top grid row: bomb",
       {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 2}},
       {{{0, 2}, ITEM_TYPE::COOKIE_1_BOMB_BREAKER}},
       true},
  };
  for (const CascadeCreation& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBreakerBoard({c.topRowIsGrid ? kCreationBase : UnderChocolate()});
    for (const auto& [i, j] : c.painted) Paint(i, j, 1);
    board.FindMatches();
    ASSERT_TRUE(Quiet());
    if (c.topRowIsGrid) {  // new pieces fall in and may line up further
      ASSERT_FALSE(created_.empty());
      EXPECT_EQ(created_.front(), c.expected.front());
    } else {
      EXPECT_EQ(created_, c.expected);
    }
  }
}

// A caged piece only loses its cage when hit; a breaker pending on it would appear long after its
// line, so the line's breaker goes to the first uncaged piece instead.
TEST_F(BreakerTest, ALineOfFourAnchorsItsBreakerOnTheFirstUncagedPiece) {
  std::vector<std::string> rows = UnderChocolate();
  rows[3] = "p^ y g o p";
  Board& board = StartBreakerBoard({rows});
  for (int32_t j = 0; j < 4; ++j) Paint(3, j, 1);
  engine::Ref<Item> caged = At(3, 0);
  board.FindMatches();
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(created_, (std::vector<Created>{{{3, 1}, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}));
  ASSERT_TRUE(caged);
  EXPECT_EQ(caged->next, ITEM_TYPE::NONE);
  EXPECT_EQ(board.GetNode(3, 0)->cage, nullptr);
}

// L and T shapes choose bomb or X at their crossing; when the crossing is caged the breaker goes
// to the first uncaged piece of the shape in board order, and is lost only when the whole shape
// is caged.
TEST_F(BreakerTest, ACagedCrossingHandsItsBreakerToTheFirstUncagedPieceOfTheShape) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> painted;
    std::vector<std::pair<int32_t, int32_t>> caged;
    std::vector<Created> expected;
  } cases[] = {
      {"L: bomb on the top of its vertical line",
       {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
       {{3, 0}},
       {{{1, 0}, ITEM_TYPE::COOKIE_1_BOMB_BREAKER}}},
      {"T: X breaker on the left end of its bar",
       {{3, 1}, {3, 2}, {3, 3}, {4, 2}, {5, 2}},
       {{3, 2}},
       {{{3, 1}, ITEM_TYPE::COOKIE_1_X_BREAKER}}},
      {"T with its bar's first pieces caged too: the next free piece in board order",
       {{3, 1}, {3, 2}, {3, 3}, {4, 2}, {5, 2}},
       {{3, 1}, {3, 2}},
       {{{3, 3}, ITEM_TYPE::COOKIE_1_X_BREAKER}}},
      {"L caged all over: only the cages break",
       {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
       {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    std::vector<std::string> rows = UnderChocolate();
    for (const auto& [i, j] : c.caged) {
      std::istringstream cells(rows[i]);
      std::vector<std::string> tokens{std::istream_iterator<std::string>(cells), {}};
      tokens[j] += "^";
      rows[i].clear();
      for (const std::string& token : tokens) rows[i] += (rows[i].empty() ? "" : " ") + token;
    }
    Board& board = StartBreakerBoard({rows});
    for (const auto& [i, j] : c.painted) Paint(i, j, 1);
    board.FindMatches();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(created_, c.expected);
  }
}

}  // namespace
}  // namespace game::testing
