// Weekly subscriptions: the first purchase's reward, the payout for each whole week, and what a
// restart, a moved clock or an expired subscription does to them.

#include <gtest/gtest.h>

#include "progress/shop/shop_fixture.h"

namespace progress::shop {
namespace {

// Buys the weekly subscription, moves the simulated clock and compares the coins with whole
// multiples of the subscription's CoinAmount. Payouts are made while frames run, so Away() steps
// the world after moving the clock, and Restart() covers time that passed while the game was
// closed. Marks in the preferences record the first purchase and whether the subscription is
// active.
constexpr double kDay = 24 * 3600.0;

class SubscriptionsTest : public ShopTest {
 protected:
  int32_t Amount() { return control_->Find(Weekly())->CoinAmount; }
  void Away(double seconds) {
    clock_->Advance(seconds);
    Frames(2);
  }
};

TEST_F(SubscriptionsTest, TheFirstPurchasePaysOnceAndLaterOnesNothing) {
  BuySubscription(Weekly());
  EXPECT_EQ(Coins(), Amount());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SubscriptionControl::FirstSubscribedKey(Weekly())), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SubscriptionControl::SubactiveKey(Weekly())), 1);
  BuySubscription(Weekly());
  EXPECT_EQ(Coins(), Amount());
}

TEST_F(SubscriptionsTest, WholeWeeksArePaidAndTheWeekRestartsFromThePayout) {
  struct Case {
    double days;
    int weeks;
  };
  // Weeks are rounded down: 15 / 7 = 2.14 pays 2 and 29 / 7 = 4.14 pays 4.
  const Case cases[] = {{6.9, 0}, {7.5, 1}, {15, 2}, {29, 4}};
  for (const Case& each : cases) {
    Restart();
    int32_t before = Coins();
    BuySubscription(Weekly());
    int32_t bought = Coins();
    ASSERT_GE(bought, before);
    Away(each.days * kDay);
    EXPECT_EQ(Coins() - bought, static_cast<int64_t>(Amount()) * each.weeks) << each.days << " days";
    // The week starts again from the payout, not from the last whole week.
    if (each.weeks > 0) {
      // After a payout at day 7.5, another 6.9 days stay short of a week. Counted from day 7 they
      // would make 7.4 and pay again.
      Away(6.9 * kDay);
      EXPECT_EQ(Coins() - bought, static_cast<int64_t>(Amount()) * each.weeks) << each.days << " days + 6.9";
    }
    // Each case buys again from a fresh subscription entry.
    engine::PlayerPrefs::DeleteAll();
    // Restart() loads the preferences from disk, so the deletion has to be saved first. The coins
    // remain, which is why each case measures from its own balance.
    engine::PlayerPrefs::Save();
  }
}

TEST_F(SubscriptionsTest, APayoutAcrossARestartIsMadeOnce) {
  BuySubscription(Weekly());
  int32_t bought = Coins();
  Restart();
  // No frame runs between the move and the restart, so the new run has to find the two weeks
  // itself.
  clock_->Advance(15 * kDay);
  Restart();
  EXPECT_EQ(Coins(), bought + 2 * Amount());
  Restart();
  EXPECT_EQ(Coins(), bought + 2 * Amount());
}

TEST_F(SubscriptionsTest, AClockMovedBackwardsPaysNothing) {
  BuySubscription(Weekly());
  int32_t bought = Coins();
  Away(-30 * kDay);
  Restart();
  EXPECT_EQ(Coins(), bought);
}

TEST_F(SubscriptionsTest, NoPayoutWithoutDebugRewardOrForAnExpiredSubscription) {
  BuySubscription(Weekly());
  int32_t bought = Coins();
  control_->DebugReward = false;
  Away(30 * kDay);
  EXPECT_EQ(Coins(), bought);

  // The new run has a new control with DebugReward on again, so only the expiry can hold back the
  // payout.
  script_.expired = {Weekly()};
  Restart();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SubscriptionControl::SubactiveKey(Weekly())), 0);
  Away(30 * kDay);
  EXPECT_EQ(Coins(), bought);
}

TEST_F(SubscriptionsTest, MaintenanceSwitchesDoNothingUnlessTheSettingsAllowThem) {
  BuySubscription(Weekly());
  control_->ResetPlayerPrefs = true;
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SubscriptionControl::SubactiveKey(Weekly())), 1);
  // The switch is cleared even when it is not allowed to act.
  EXPECT_FALSE(control_->ResetPlayerPrefs);

  settings_.debugSwitches = true;
  control_->ResetSubscription = true;
  Frames(1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(SubscriptionControl::SubactiveKey(Weekly())));
  // Only the active mark is removed; the mark of the first purchase stays.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SubscriptionControl::FirstSubscribedKey(Weekly())), 1);
}

}  // namespace
}  // namespace progress::shop
