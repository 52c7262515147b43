/*
 * Checks the boosters chosen before a level starts: extra moves, a rainbow and a bomb. The tests
 * save stock and set the begin flags in Configure first, and only then start the board, because
 * both are used while it opens. Afterwards they read the moves, the pieces and the remaining
 * stock.
 */
#include <map>

#include "game/boosters/booster_fixture.h"

namespace game::testing {
namespace {

const std::vector<std::string> kRandomRows(5, "* * * * *");

// Counts bombs of all colours under one key, so a test can ask for a bomb without knowing its
// colour. Cells without a piece are skipped, and asking the map for a kind that is not there gives
// 0.
std::map<ITEM_TYPE, int> KindsOnBoard(const Board& board) {
  std::map<ITEM_TYPE, int> kinds;
  for (Item* piece : board.GetListItems())
    if (piece) kinds[IsBombBreaker(piece->type) ? ITEM_TYPE::COOKIE_1_BOMB_BREAKER : piece->type]++;
  return kinds;
}

// Sets only the choice, not the stock, so a test can also choose boosters the player does not own.
void ChooseAll() {
  Configure& configure = Configure::instance();
  configure.beginFiveMoves = configure.beginRainbow = configure.beginBombBreaker = true;
}

// Each stock starts at 2 so that the 1 left over shows exactly one spent; starting at 1 could not
// tell one spent from a stock that was wiped.
TEST_F(BoosterTest, AllThreeStartBoostersGiveMovesARainbowAndABombAndSpendOneEach) {
  for (BOOSTER_TYPE type : {BOOSTER_TYPE::BEGIN_FIVE_MOVES, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER,
                            BOOSTER_TYPE::BEGIN_BOMB_BREAKER})
    SaveBoosterStock(Data(), type, 2);
  ChooseAll();
  BoardLevel level(kRandomRows);
  Board& board = StartBoard(level);
  EXPECT_EQ(board.moveLeft, level.moves + Configure::instance().plusMoves);
  std::map<ITEM_TYPE, int> kinds = KindsOnBoard(board);
  EXPECT_EQ(kinds[ITEM_TYPE::COOKIE_RAINBOW], 1);
  EXPECT_EQ(kinds[ITEM_TYPE::COOKIE_1_BOMB_BREAKER], 1);
  for (BOOSTER_TYPE type : {BOOSTER_TYPE::BEGIN_FIVE_MOVES, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER,
                            BOOSTER_TYPE::BEGIN_BOMB_BREAKER})
    EXPECT_EQ(BoosterStock(Data(), type), 1) << ToName(type);
  EXPECT_FALSE(Configure::instance().beginRainbow);
  EXPECT_FALSE(Configure::instance().beginBombBreaker);
  EXPECT_FALSE(Configure::instance().beginFiveMoves);  // cleared by the five-moves popup
}

// No stock is saved here, so the flags alone must change neither the moves nor the pieces, and the
// stock must not fall below zero.
TEST_F(BoosterTest, AStartBoosterChosenWithoutStockIsNotAppliedAndTheStockStaysAtZero) {
  ChooseAll();
  BoardLevel level(kRandomRows);
  Board& board = StartBoard(level);
  EXPECT_EQ(board.moveLeft, level.moves);
  std::map<ITEM_TYPE, int> kinds = KindsOnBoard(board);
  EXPECT_EQ(kinds[ITEM_TYPE::COOKIE_RAINBOW], 0);
  EXPECT_EQ(kinds[ITEM_TYPE::COOKIE_1_BOMB_BREAKER], 0);
  EXPECT_EQ(BoosterStock(Data(), BOOSTER_TYPE::BEGIN_BOMB_BREAKER), 0);
}

// Three colours on random cells make the opening no-match pass recolour often; the bomb placed
// before it must survive every seed.
TEST_F(BoosterTest, TheStartBombIsNeverRecolouredAwayByTheOpeningPass) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    NewWorld(seed);
    SaveBoosterStock(Data(), BOOSTER_TYPE::BEGIN_BOMB_BREAKER, 1);
    Configure::instance().beginBombBreaker = true;
    Board& board = StartBoard(BoardLevel(kRandomRows, {1, 2, 3}));
    EXPECT_EQ(KindsOnBoard(board)[ITEM_TYPE::COOKIE_1_BOMB_BREAKER], 1);
    EXPECT_TRUE(board.GetMatches(FIND_DIRECTION::NONE, 3).empty());
  }
}

// The cookies written b^ and g^ are plain but cannot move, so the rainbow finds no piece to
// replace, although it was chosen and is in stock. The check on cell (1, 0) confirms that the b
// cookie kept its kind.
TEST_F(BoosterTest, WithoutAMovablePlainCookieNoPieceIsConverted) {
  SaveBoosterStock(Data(), BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, 1);
  Configure::instance().beginRainbow = true;
  Board& board = StartBoard(BoardLevel({"M C M", "b^ C g^", "M C M"}));
  EXPECT_EQ(KindsOnBoard(board)[ITEM_TYPE::COOKIE_RAINBOW], 0);
  EXPECT_EQ(KindAt(1, 0), ITEM_TYPE::COOKIE_1);
}

}  // namespace
}  // namespace game::testing
