/*
 * Checks how lines of equal pieces are found, both from a single cell with FindMatches and over
 * the whole board with GetMatches. A table of small boards written as text rows runs both searches
 * on the same board and holds them to the same cells, read back through the node of each piece.
 * The later tests look at how often the board lists one line and at how pieces marked as being
 * destroyed drop out of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_fixture.h"

namespace game::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Keeps the order of the list, so comparing two results also compares the order in which the
// search met the pieces. Each piece must still be attached to a node.
Cells CellsOf(const MatchList& line) {
  Cells cells;
  for (const Item* piece : line) cells.emplace_back(piece->node->i, piece->node->j);
  return cells;
}

struct LineCase {
  const char* name;
  std::vector<std::string> rows;
  int32_t i, j;
  FIND_DIRECTION direction;
  // Empty when the search from (i, j) must find no line.
  Cells expected;  // in the order found, the start cell first
};

// Fixed lines stay on the board (the opening pass only recolours random pieces), so each case
// can look at the line it was built with.
TEST_F(BoardTest, LineSearchFollowsRowsAndColumnsAndTheRowWins) {
  // After the start cell come the cells to its left or above it, walking away from it, and then
  // those to its right or below: "b b b" searched from (0, 1) gives (0, 1), (0, 0), (0, 2).
  const LineCase cases[] = {
      {"row of three from its middle", {"b b b"}, 0, 1, FIND_DIRECTION::NONE, {{0, 1}, {0, 0}, {0, 2}}},
      {"column of three", {"r", "r", "r", "b"}, 2, 0, FIND_DIRECTION::NONE, {{2, 0}, {1, 0}, {0, 0}}},
      {"row of two is no line", {"b b g"}, 0, 0, FIND_DIRECTION::NONE, {}},
      {"L: the corner gives its row",
       {"g _ _", "g _ _", "g g g"},
       2,
       0,
       FIND_DIRECTION::NONE,
       {{2, 0}, {2, 1}, {2, 2}}},
      {"L: the corner's column on request",
       {"g _ _", "g _ _", "g g g"},
       2,
       0,
       FIND_DIRECTION::COLUMN,
       {{2, 0}, {1, 0}, {0, 0}}},
      {"T: the crossing gives its row",
       {"y y y", "_ y _", "_ y _"},
       0,
       1,
       FIND_DIRECTION::NONE,
       {{0, 1}, {0, 0}, {0, 2}}},
      {"row of three beats a column of four",
       {"_ o _", "_ o _", "_ o _", "o o o"},
       3,
       1,
       FIND_DIRECTION::NONE,
       {{3, 1}, {3, 0}, {3, 2}}},
      {"column of four below the row",
       {"_ o _", "_ o _", "_ o _", "o o o"},
       0,
       1,
       FIND_DIRECTION::NONE,
       {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"marshmallow breaks a row", {"b b M b b"}, 0, 0, FIND_DIRECTION::NONE, {}},
      {"rainbow breaks a row", {"b W b b"}, 0, 2, FIND_DIRECTION::NONE, {}},
      {"gingerbread matches its colour", {"p Gp p"}, 0, 0, FIND_DIRECTION::NONE, {{0, 0}, {0, 1}, {0, 2}}},
      {"gingerbread of another colour does not", {"p Gr p"}, 0, 0, FIND_DIRECTION::NONE, {}},
      {"breakers match their colour", {"b| b b@"}, 0, 2, FIND_DIRECTION::NONE, {{0, 2}, {0, 1}, {0, 0}}},
      {"an empty cell breaks a line", {"g g _ g"}, 0, 0, FIND_DIRECTION::NONE, {}},
      {"rows only on request", {"r", "r", "r"}, 0, 0, FIND_DIRECTION::ROW, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBoard({c.rows});
    EXPECT_EQ(CellsOf(board.GetNode(c.i, c.j)->FindMatches(c.direction, 3)), c.expected);
    // The board's search, which skips the cells its run lengths rule out, lists the same line.
    bool listed = false;
    // The board gives a separate list for each start cell, so the wanted one has to start at (i,
    // j) as well as hold the same cells in the same order.
    for (const MatchList& line : board.GetMatches(c.direction, 3))
      listed |= line.front()->node == board.GetNode(c.i, c.j) && CellsOf(line) == c.expected;
    EXPECT_EQ(listed, !c.expected.empty());
  }
}

// The four r in columns 0 to 3 give four lists of four pieces each, and list k starts at column k.
// The two b that end the second row are too short a run to add a list.
TEST_F(BoardTest, BoardMatchesListALineOnceFromEachOfItsCells) {
  Board& board = StartBoard({{"r r r r g", "g b g b b"}});
  std::vector<MatchList> matches = board.GetMatches(FIND_DIRECTION::NONE, 3);
  ASSERT_EQ(matches.size(), 4u);
  for (size_t k = 0; k < matches.size(); ++k) {
    EXPECT_EQ(matches[k].size(), 4u);
    EXPECT_EQ(matches[k].front()->node->j, static_cast<int32_t>(k));
  }
}

TEST_F(BoardTest, PiecesBeingDestroyedAreNoLongerPartOfALine) {
  Board& board = StartBoard({{"r r r r"}});
  // The piece stays in its cell and only the flag takes it out of the search. Without column 3,
  // columns 0 to 2 still make three; without column 1 as well, the pieces left at 0 and 2 no
  // longer touch.
  At(0, 3)->destroying = true;
  EXPECT_EQ(CellsOf(board.GetNode(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3)),
            (Cells{{0, 0}, {0, 1}, {0, 2}}));
  At(0, 1)->destroying = true;
  EXPECT_TRUE(board.GetMatches(FIND_DIRECTION::NONE, 3).empty());
}

}  // namespace
}  // namespace game::testing
