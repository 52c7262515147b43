/*
 * Swaps two special pieces, or a rainbow with another piece, on a small fixed board and checks
 * which blasts the board reports, where and over which cells. The swap tests convert pieces in
 * place, queue the swap and run frames until the board settles; the fixture's hook fills blasts_
 * meanwhile, so its order is the order in which the blasts went off. The last two tests call the
 * clear, drop and destroy methods directly and check that the board's list and counters come back
 * to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/breakers/blast_cells.h"
#include "game/breakers/breaker_fixture.h"

namespace game::testing {
namespace {

// Five by five, no blue and no red, so the specials put in make no line.
const std::vector<std::string> kCombinationBase = {"o p y g o", "y g o p y", "g o p y g", "p y g o p", "o p y g o"};
// The same five rows pushed down by one: what stands at (2, 1) in the base stands at (3, 1) here,
// so the tests on this board work at row 3.
const std::vector<std::string> kUnderNoCells = {"# # # # #", "o p y g o", "y g o p y",
                                                "g o p y g", "p y g o p", "o p y g o"};

struct ExpectedBlast {
  std::pair<int32_t, int32_t> at;
  const char* kind;
  CellSet cells;
};

struct PairCase {
  const char* name;
  ITEM_TYPE dragged, partner;  // the dragged piece starts at (2, 1), its partner at (2, 2)
  std::vector<ExpectedBlast> first;
};

// The dragged piece ends on D = (2, 2), its partner on P = (2, 1).
TEST_F(BreakerTest, TwoSwappedBreakersFireTogetherWithTheirCombinedArea) {
  const ITEM_TYPE row = ITEM_TYPE::COOKIE_1_ROW_BREAKER, column = ITEM_TYPE::COOKIE_5_COLUMN_BREAKER,
                  bomb = ITEM_TYPE::COOKIE_1_BOMB_BREAKER, bomb2 = ITEM_TYPE::COOKIE_5_BOMB_BREAKER,
                  x = ITEM_TYPE::COOKIE_5_X_BREAKER, x2 = ITEM_TYPE::COOKIE_1_X_BREAKER;
  // The wide line blasts are centred on the line breaker, not on D. The row breaker is dragged to
  // (2, 2), giving rows 1 to 3; the column breaker is the partner and ends on (2, 1), giving
  // columns 0 to 2.
  const PairCase cases[] = {
      {"row and column: a cross on D, none from P",
       row,
       column,
       {{{2, 2}, "CrossBreakerExplosion", Union({Rows(2, 2), Columns(2, 2)})}}},
      {"two bombs: two squares",
       bomb,
       bomb2,
       {{{2, 2}, "BombBreakerExplosion", Square(2, 2)}, {{2, 1}, "BombBreakerExplosion", Square(2, 1)}}},
      {"two X breakers: both pairs of diagonals",
       x,
       x2,
       {{{2, 2}, "XBreakerExplosion", Diagonals(2, 2)}, {{2, 1}, "XBreakerExplosion", Diagonals(2, 1)}}},
      {"row and bomb: three rows on the row breaker",
       row,
       bomb2,
       {{{2, 2}, "BigRowBreakerExplosion", Rows(1, 3)}}},
      {"bomb and column: three columns on the column breaker",
       bomb,
       column,
       {{{2, 1}, "BigColumnBreakerExplosion", Columns(0, 2)}}},
      {"line and X: cross and diagonals on D",
       row,
       x,
       {{{2, 2}, "CrossXBreakerExplosion", Union({Rows(2, 2), Columns(2, 2), Diagonals(2, 2)})}}},
      {"bomb and X: square and diagonals on D",
       bomb,
       x,
       {{{2, 2}, "BombXBreakerExplosion", Union({Square(2, 2), Diagonals(2, 2)})}}},
      {"X and bomb: the dragged X takes the bomb's square",
       x,
       bomb,
       {{{2, 2}, "BombXBreakerExplosion", Union({Square(2, 2), Diagonals(2, 2)})}}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartBreakerBoard({kCombinationBase});
    At(2, 1)->ChangeKindInPlace(c.dragged);
    At(2, 2)->ChangeKindInPlace(c.partner);
    QueueSwap(board, 2, 1, SWAP_DIRECTION::RIGHT);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board.moveLeft, 19);
    // Later blasts are allowed, so only the leading ones are compared, in order. The assertion
    // also keeps blasts_[k] within bounds.
    ASSERT_GE(blasts_.size(), c.first.size());
    for (size_t k = 0; k < c.first.size(); ++k) {
      EXPECT_EQ(blasts_[k].at, c.first[k].at) << k;
      EXPECT_EQ(blasts_[k].kind, c.first[k].kind) << k;
      EXPECT_EQ(blasts_[k].cells, c.first[k].cells) << k;
    }
    // The partner of a single combined blast goes without one of its own.
    if (c.first.size() == 1) {
      // A blast at (2, 2) leaves (2, 1) as the silent cell and the other way round: bomb and
      // column fires at (2, 1), so (2, 2) must stay silent. The loop covers the whole list, so a
      // late blast there fails too.
      std::pair<int32_t, int32_t> other =
          c.first[0].at == std::make_pair(2, 2) ? std::make_pair(2, 1) : std::make_pair(2, 2);
      for (const Blast& blast : blasts_) EXPECT_NE(blast.at, other) << blast.kind;
    }
  }
}

TEST_F(BreakerTest, ARainbowWithACookieClearsThatColourOneByOneAndEndsTheTurnOnce) {
  Board& board = StartBreakerBoard({kUnderNoCells});
  int midgame = 0;
  // Counts requests for "midgame" alone. One is expected for the turn, so 2 would mean that the
  // clear ended it twice.
  board.hooks.requestInterstitial = [&](std::string_view unit) { midgame += unit == "midgame"; };
  At(3, 1)->ChangeToRainbow();
  // Follows the purple pieces themselves, six of them, since a cell can change its piece as others
  // fall. A reference turns false once its piece is gone.
  std::vector<engine::Ref<Item>> purples;
  for (Node* cell : board.nodes)
    if (cell->item && cell->item->color == 4) purples.emplace_back(cell->item.get());
  QueueSwap(board, 3, 1, SWAP_DIRECTION::RIGHT);  // onto a purple, no line
  DrainInput();
  Step(30);
  EXPECT_EQ(board.state, GAME_STATE::DESTROYING_ITEMS);
  ASSERT_TRUE(SettlesOnlyAfter(board, [&] {
    return std::none_of(purples.begin(), purples.end(), [](const engine::Ref<Item>& p) { return bool(p); });
  }));
  EXPECT_EQ(board.moveLeft, 19);
  ASSERT_FALSE(blasts_.empty());
  EXPECT_EQ(blasts_[0].kind, "DestroyItemsSameColor");
  EXPECT_EQ(blasts_[0].colors, std::set<int32_t>{4});  // the purple it was swapped with
  EXPECT_EQ(midgame, 1);
}

TEST_F(BreakerTest, ARainbowWithABombTurnsThatColourIntoBombsThatGoOffOneByOne) {
  Board& board = StartBreakerBoard({kUnderNoCells});
  int midgame = 0;
  board.hooks.requestInterstitial = [&](std::string_view unit) { midgame += unit == "midgame"; };
  // Two plain reds in opposite corners, each two rows from (3, 1), where the swapped bomb ends up.
  // Their squares are expected to miss it, which is why it can still be there at the end.
  Paint(1, 0, 5);
  Paint(5, 4, 5);
  At(3, 1)->ChangeToRainbow();
  At(3, 2)->ChangeKindInPlace(ITEM_TYPE::COOKIE_5_BOMB_BREAKER);
  engine::Ref<Item> swappedBomb = At(3, 2);
  QueueSwap(board, 3, 1, SWAP_DIRECTION::RIGHT);
  DrainInput();
  ASSERT_TRUE(SettlesOnlyAfter(board, [] { return true; }));
  ASSERT_FALSE(blasts_.empty());
  EXPECT_EQ(blasts_[0].kind, "ChangeItemsType");
  EXPECT_EQ(blasts_[0].cells, (CellSet{{1, 0}, {5, 4}}));  // red plain cookies only
  std::vector<std::pair<int32_t, int32_t>> bombs;
  for (const Blast& blast : blasts_)
    if (blast.kind == "BombBreakerExplosion") bombs.push_back(blast.at);
  ASSERT_EQ(bombs.size(), 2u);
  EXPECT_EQ(bombs[0], std::make_pair(1, 0));
  // The swapped bomb is not converted; it stays until a blast reaches it.
  EXPECT_TRUE(swappedBomb);
  EXPECT_EQ(midgame, 1);
}

TEST_F(BreakerTest, TwoRainbowsClearTheWholeBoardColumnByColumn) {
  Board& board = StartBreakerBoard({kCombinationBase});
  int midgame = 0;
  board.hooks.requestInterstitial = [&](std::string_view unit) { midgame += unit == "midgame"; };
  At(2, 1)->ChangeToRainbow();
  At(2, 2)->ChangeToRainbow();
  QueueSwap(board, 2, 1, SWAP_DIRECTION::RIGHT);
  DrainInput();
  ASSERT_TRUE(SettlesOnlyAfter(board, [] { return true; }));
  std::vector<Blast> columns;
  for (const Blast& blast : blasts_)
    if (blast.kind == "DestroyWholeBoard") columns.push_back(blast);
  ASSERT_EQ(columns.size(), 5u);
  CellSet reached;
  // The blasts must come in column order: the one at index j lies in column j and reports cells of
  // that column only.
  for (int32_t j = 0; j < 5; ++j) {
    const CellSet& cells = columns[static_cast<size_t>(j)].cells;
    EXPECT_EQ(columns[static_cast<size_t>(j)].at.second, j);
    for (const auto& cell : cells) EXPECT_EQ(cell.second, j);
    reached.insert(cells.begin(), cells.end());
  }
  // Every cell but the two rainbows' own, which were already gone when their column came.
  CellSet expected = Columns(0, 4);
  expected.erase({2, 1});
  expected.erase({2, 2});
  // (2, 1) is taken out of the reached cells too, so a report for it is accepted but not required,
  // while one for (2, 2) fails the comparison.
  reached.erase({2, 1});
  EXPECT_EQ(reached, expected);
  EXPECT_EQ(board.moveLeft, 19);
  EXPECT_EQ(midgame, 1);  // one turn, ended once
}

// Two same-colour clears at once each keep their own list: neither loses the other's pieces.
TEST_F(BreakerTest, OverlappingSameColourClearsEachClearTheirWholeList) {
  Board& board = StartBreakerBoard({kUnderNoCells});
  At(3, 1)->ChangeToRainbow();
  At(3, 1)->DestroyItemsSameColor(2);
  // Three frames let the clear of green (2) begin before the clear of yellow (6) starts from the
  // same piece, so the two overlap.
  Step(3);
  At(3, 1)->DestroyItemsSameColor(6);
  ASSERT_TRUE(Quiet());
  for (Node* cell : board.nodes) {
    if (!cell->item) continue;
    EXPECT_NE(cell->item->color, 2);
    EXPECT_NE(cell->item->color, 6);
  }
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_TRUE(board.sameColorList.empty());
}

// A piece destroyed in mid-fall lowers the fall counter once, not again when its fall would end.
TEST_F(BreakerTest, APieceDestroyedWhileFallingLowersEachCounterOnce) {
  // One column with a gap at (2, 0) under the blue piece, so Drop starts exactly one fall and the
  // counter stands at 1.
  Board& board = StartBreakerBoard({{"C", "b", "_", "o", "y"}});
  engine::Ref<Item> faller = At(1, 0);
  board.Drop();
  ASSERT_EQ(board.droppingItems, 1);
  Step(2);
  faller->Destroy(false);
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(faller);
  // The destroy takes the counter from 1 to 0; a second decrement at the end of the fall would
  // leave -1, which this catches.
  EXPECT_EQ(board.droppingItems, 0);
  EXPECT_EQ(board.destroyingItems, 0);
}

}  // namespace
}  // namespace game::testing
