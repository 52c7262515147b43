/*
 * Sets off breakers on a five by five board and compares the cells their blasts report with sets
 * built by the helpers in blast_cells.h. A test starts the board, turns ordinary pieces into
 * breakers in place, destroys them and waits for quiet before it reads the recorded blasts.
 * Further tests cover what a blast spares, such as caged pieces and collectibles, and what it sets
 * off when it takes a rainbow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/breakers/blast_cells.h"
#include "game/breakers/breaker_fixture.h"

namespace game::testing {
namespace {

// Five by five, no blue and no red; the breaker under test is put in place after the start.
const std::vector<std::string> kBase = {"o p y g o", "y g o p y", "g o p y g", "p y g o p", "o p y g o"};

struct AreaCase {
  const char* name;
  ITEM_TYPE kind;
  BREAKER_EFFECT effect;
  int32_t i, j;
  const char* blast;
  CellSet cells;
};

TEST_F(BreakerTest, EachBreakerAndEffectBlastsItsOwnArea) {
  using E = BREAKER_EFFECT;
  // All four are of colour 1, which the base board lacks, so the placed breaker cannot complete a
  // line with its neighbours.
  const ITEM_TYPE column = ITEM_TYPE::COOKIE_1_COLUMN_BREAKER, row = ITEM_TYPE::COOKIE_1_ROW_BREAKER,
                  bomb = ITEM_TYPE::COOKIE_1_BOMB_BREAKER, x = ITEM_TYPE::COOKIE_1_X_BREAKER;
  // Areas are cut at the edges: the corner bomb covers 4 cells instead of 9, and the X at (1,3)
  // covers 7: (0,2), (0,4), (1,3), (2,2), (2,4), (3,1) and (4,0).
  const AreaCase cases[] = {
      {"column breaker", column, E::NORMAL, 2, 2, "ColumnBreakerExplosion", Column(2)},
      {"row breaker", row, E::NORMAL, 2, 2, "RowBreakerExplosion", Row(2)},
      {"bomb", bomb, E::NORMAL, 2, 2, "BombBreakerExplosion", Square(2, 2)},
      {"bomb in a corner", bomb, E::NORMAL, 0, 0, "BombBreakerExplosion", Square(0, 0)},
      {"X breaker", x, E::NORMAL, 2, 2, "XBreakerExplosion", Diagonals(2, 2)},
      {"X breaker off centre", x, E::NORMAL, 1, 3, "XBreakerExplosion", Diagonals(1, 3)},
      {"big row", row, E::BIG_ROW_BREAKER, 2, 2, "BigRowBreakerExplosion", Union({Row(1), Row(2), Row(3)})},
      {"big row on the top row", row, E::BIG_ROW_BREAKER, 0, 1, "BigRowBreakerExplosion",
       Union({Row(0), Row(1)})},
      {"big column", column, E::BIG_COLUMN_BREAKER, 2, 2, "BigColumnBreakerExplosion",
       Union({Column(1), Column(2), Column(3)})},
      {"cross", row, E::CROSS, 1, 3, "CrossBreakerExplosion", Union({Row(1), Column(3)})},
      {"cross and X", column, E::CROSS_X_BREAKER, 1, 3, "CrossXBreakerExplosion",
       Union({Row(1), Column(3), Diagonals(1, 3)})},
      {"bomb and X", bomb, E::BOMB_X_BREAKER, 3, 1, "BombXBreakerExplosion",
       Union({Square(3, 1), Diagonals(3, 1)})},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    StartBreakerBoard({kBase});
    At(c.i, c.j)->ChangeKindInPlace(c.kind);
    // The effect widens the area beyond the kind's own: the same row breaker at (2,2) clears row 2
    // with NORMAL and rows 1 to 3 with BIG_ROW_BREAKER.
    At(c.i, c.j)->effect = c.effect;
    At(c.i, c.j)->Destroy(false);
    ASSERT_TRUE(Quiet());
    ASSERT_FALSE(blasts_.empty());
    EXPECT_EQ(blasts_[0].at, std::make_pair(c.i, c.j));
    EXPECT_EQ(blasts_[0].kind, c.blast);
    // The sets must be equal, so a cell too many fails as well as a missing one. Only the first
    // blast is compared, whatever follows as pieces fall.
    EXPECT_EQ(blasts_[0].cells, c.cells);
  }
}

TEST_F(BreakerTest, APieceWithoutEffectOrAPlainCookieBlastsNothing) {
  StartBreakerBoard({kBase});
  At(2, 2)->ChangeKindInPlace(ITEM_TYPE::COOKIE_1_ROW_BREAKER);
  At(2, 2)->effect = BREAKER_EFFECT::NONE;
  At(2, 2)->Destroy(false);
  At(0, 0)->Destroy(false);
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(blasts_.empty());
}

// A blast breaks a cage and leaves its piece, and passes over collectibles.
TEST_F(BreakerTest, ABlastBreaksCagesAndLeavesCollectibles) {
  Board& board = StartBreakerBoard({{"o p y g o", "y g^ o p y", "g o p y g", "p y g o p", "o p y g o"}});
  engine::Ref<Item> caged = At(1, 1);
  // Shares column 1 with the caged piece, so its blast reaches (1,1).
  At(3, 1)->ChangeKindInPlace(ITEM_TYPE::COOKIE_1_COLUMN_BREAKER);
  engine::Ref<Item> collectible = At(4, 2);
  collectible->ChangeKindInPlace(ITEM_TYPE::COLLECTIBLE_1);
  At(3, 1)->Destroy(false);
  // The bomb covers rows 2 to 4 and columns 1 to 3. That includes the collectible at (4,2) but not
  // the caged piece, whose cage only the column blast can reach.
  At(3, 2)->ChangeKindInPlace(ITEM_TYPE::COOKIE_1_BOMB_BREAKER);
  At(3, 2)->Destroy(false);
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(caged);
  EXPECT_FALSE(caged->destroying);
  EXPECT_EQ(board.GetNode(1, 1)->cage, nullptr);
  ASSERT_TRUE(collectible);
  // Compares the object itself, so a new piece in the same cell would not pass. The bottom row
  // leaves it nowhere to fall.
  EXPECT_EQ(At(4, 2), collectible.get());
}

// A rainbow that a blast takes clears a random level colour, one piece at a time; the row of
// missing cells on top keeps new pieces out, so none of that colour is left.
TEST_F(BreakerTest, ABlastThatTakesARainbowClearsARandomLevelColour) {
  Board& board =
      StartBreakerBoard({{"# # # # #", "o p y g o", "y g o p y", "g o p y g", "p y g o p"}, {2, 3, 4, 6}});
  // The breaker and the rainbow share row 3, so the row blast takes the rainbow.
  At(3, 0)->ChangeKindInPlace(ITEM_TYPE::COOKIE_1_ROW_BREAKER);
  At(3, 3)->ChangeToRainbow();
  At(3, 0)->Destroy(false);
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(blasts_.size(), 2u);
  EXPECT_EQ(blasts_[1].kind, "DestroyItemsSameColor");
  ASSERT_EQ(blasts_[1].colors.size(), 1u);
  int32_t cleared = *blasts_[1].colors.begin();
  EXPECT_NE(cleared, 1);  // a colour of the level
  // Without row 3 the board still holds four each of o, p and y but only three g, so three is the
  // least a cleared colour can have.
  EXPECT_GE(blasts_[1].cells.size(), 3u);
  for (Node* cell : board.nodes) {
    // Cells stay empty here because nothing refills them, so they have no colour to compare.
    if (!cell->item) continue;
    EXPECT_NE(cell->item->color, cleared) << cell->i << "," << cell->j;
  }
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
}

}  // namespace
}  // namespace game::testing
