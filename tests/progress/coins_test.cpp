// The coin balance never wraps and never goes below zero.

#include "progress/coins.h"

#include <gtest/gtest.h>

#include <limits>

#include "progress/game_data_fixture.h"

namespace progress {
namespace {

// Held in 64 bits so that sums and negations in the table do not overflow; as a constant that
// fits, it can still fill the 32-bit start field.
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

class CoinsTest : public GameDataTest {};

TEST_F(CoinsTest, ChangesSaturateAtBothEnds) {
  struct Case {
    int32_t start;
    int64_t change;
    int64_t after;
  };
  // The last two rows use the ends of the 64-bit range, where adding before checking would
  // overflow: 5 plus the largest value must give kMax.
  const Case cases[] = {{10, 5, 15},
                        {10, -15, 0},
                        {kMax - 1, 5, kMax},
                        {kMax, kMax, kMax},
                        {0, -kMax, 0},
                        {5, std::numeric_limits<int64_t>::max(), kMax},
                        {5, std::numeric_limits<int64_t>::min(), 0}};
  GameData* data = StartGameData();
  for (const Case& each : cases) {
    data->SavePlayerCoin(each.start);
    // A change that is cut off at a limit still counts as done.
    EXPECT_TRUE(AddCoins(each.change));
    EXPECT_EQ(CoinBalance(), each.after) << each.start << " + " << each.change;
  }
}

TEST_F(CoinsTest, SpendingTakesOnlyWhatTheBalanceCovers) {
  GameData* data = StartGameData();
  data->SavePlayerCoin(100);
  EXPECT_FALSE(SpendCoins(101));
  // A negative price is refused; taking it would add coins instead.
  EXPECT_FALSE(SpendCoins(-5));
  EXPECT_EQ(CoinBalance(), 100);
  EXPECT_TRUE(SpendCoins(100));
  EXPECT_EQ(CoinBalance(), 0);
}

}  // namespace
}  // namespace progress
