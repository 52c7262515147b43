/*
 * Checks the opening pass that recolours random pieces until no line is left. One test runs it
 * over several seeds and confirms that the pieces fixed by the level keep their kinds; the other
 * hands it boards it cannot solve and expects an error instead of an endless loop. Both read the
 * outcome from generationError, which is empty on success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_fixture.h"

namespace game::testing {
namespace {

// Random pieces everywhere except a few fixed ones that make no line by themselves.
const std::vector<std::string> kMostlyRandom = {
    "* * * * * * * * *", "* b b * * * * * *", "* * * * r * * * *", "* * * * r * * * *", "* * * * * * * * *",
    "* * y * * * * * *", "* * y * * * * g *", "* * * * * * * g *", "* * * * * * * * *",
};

TEST_F(BoardTest, TheOpeningBoardHasNoLineAndKeepsTheLevelsOwnPieces) {
  // Three colours on a full 9x9 board make many opening lines to break up.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    NewWorld(seed);
    BoardLevel setup{kMostlyRandom};
    // Limits the random pieces only: the fixed g and y pieces have kinds 2 and 6, outside this
    // list, and must still be there afterwards.
    setup.colors = {1, 4, 5};
    Board& board = StartBoard(setup);
    EXPECT_TRUE(board.GetMatches(FIND_DIRECTION::NONE, 3).empty());
    EXPECT_EQ(board.generationError(), "");
    EXPECT_EQ(KindAt(1, 1), ITEM_TYPE::COOKIE_1);
    EXPECT_EQ(KindAt(1, 2), ITEM_TYPE::COOKIE_1);
    EXPECT_EQ(KindAt(2, 4), ITEM_TYPE::COOKIE_5);
    EXPECT_EQ(KindAt(5, 2), ITEM_TYPE::COOKIE_6);
    EXPECT_EQ(KindAt(6, 7), ITEM_TYPE::COOKIE_2);
    for (Item* piece : board.GetListItems()) {
      ASSERT_NE(piece, nullptr);
      EXPECT_TRUE(IsCookie(piece->type));
      // The origin type still tells a random piece from a fixed one after a colour has been drawn
      // for it.
      if (piece->OriginCookieType() == ITEM_TYPE::COOKIE_RAMDOM) {
        EXPECT_TRUE(piece->color == 1 || piece->color == 4 || piece->color == 5);
      }
    }
  }
}

struct UnbreakableCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<int32_t> colors;
  std::string error;
};

// In the first board the three fixed b fill column 1, so no recolouring helps. In the second, each
// new draw gives colour 2 again, so the pass gives up after its 100 rounds.
TEST_F(BoardTest, AnOpeningLineThatRecolouringCannotBreakIsReportedNotLoopedOn) {
  const UnbreakableCase cases[] = {
      {"fixed pieces in a column",
       {"* b *", "* b *", "* b *"},
       {1, 2, 3},
       "Levels/900.json: the level's own pieces form a line of three through cell 1 (row 0, column 1), which "
       "recolouring random pieces can never break"},
      {"one colour only",
       {"* * *", "* * *"},
       {2},
       "Levels/900.json: the opening board still holds a line of three after 100 recolouring passes; the "
       "level "
       "has too few colours"},
  };
  for (const UnbreakableCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Emptied so that the search in the log below sees only what this board reports.
    log_.Clear();
    BoardLevel setup{c.rows};
    setup.colors = c.colors;
    Board& board = StartBoard(setup);
    EXPECT_EQ(board.generationError(), c.error);
    EXPECT_TRUE(log_.Contains(c.error));
    // The level still opens: the player can move.
    EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  }
}

}  // namespace
}  // namespace game::testing
