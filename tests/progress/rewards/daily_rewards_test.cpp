// The daily rewards through the map: the popup, claims, the series across days, and what is
// stored.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "progress/rewards/daily_reward_ui.h"
#include "progress/rewards/daily_rewards_settings.h"
#include "progress/rewards/do_scale_rewards_button.h"
#include "progress/rewards/reward_time_forms.h"
#include "progress/rewards/rewards_fixture.h"

namespace progress {
namespace {

// Days count from 1, as in the object names. The result is dereferenced unchecked, so the map with
// its day cells must be there before the call.
DailyRewardUI& Cell(int day) {
  return *engine::GameObject::Find("Day" + std::to_string(day))->GetComponent<DailyRewardUI>();
}

TEST_F(RewardsTest, TheFirstClaimPaysDayOneShowsThePanelAndStartsTheCountdown) {
  StoreProgress(3, 100);
  OpenMap();
  Settle();
  OpenDaily();
  // With no claim stored, day 1 is the one that can be claimed, and the button stands in place of
  // the countdown.
  EXPECT_TRUE(Cell(1).isAvailable);
  EXPECT_FALSE(Cell(2).isAvailable);
  EXPECT_TRUE(Shown(std::string(kDaily) + "ClaimButton"));
  EXPECT_FALSE(Shown(std::string(kDaily) + "TimeDue"));
  EXPECT_FALSE(Shown(std::string(kDaily) + "RewardPanel"));

  Tap(std::string(kDaily) + "ClaimButton");
  int32_t first = DailyRewards::kDefaultRewards[0];
  EXPECT_EQ(Coins(), 100 + first);
  EXPECT_TRUE(Shown(std::string(kDaily) + "RewardPanel"));
  EXPECT_EQ(TextOf("Reward Text"), "You got " + std::to_string(first) + " coins!");
  // The stored day is the one just claimed, counted from 1, while the list of rewards is indexed
  // from 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LastReward"), 1);
  std::optional<engine::DateTime> stored = ParseRoundTrip(engine::PlayerPrefs::GetString("LastRewardTime"));
  ASSERT_TRUE(stored);
  EXPECT_NEAR(clock_->UtcNow().SecondsSince(*stored), 0, 1) << "the claim's time, as UTC round-trip text";
  EXPECT_TRUE(Cell(1).isClaimed);
  EXPECT_FALSE(Shown(std::string(kDaily) + "ClaimButton"));
  // A full day is shown although some frames may have passed since the claim, because a started
  // second counts as a whole one.
  EXPECT_EQ(TextOf("Time Due"), "Next reward in 24:00:00");

  Tap(std::string(kDaily) + "RewardPanel/OkButton");
  EXPECT_FALSE(Shown(std::string(kDaily) + "RewardPanel"));
  // 61 seconds off 24:00:00 leaves 23:58:59.
  Seconds(61);
  EXPECT_EQ(TextOf("Time Due"), "Next reward in 23:58:59");
  EXPECT_EQ(Coins(), 100 + first) << "nothing more to claim today";
}

TEST_F(RewardsTest, TheSeriesRunsAWeekWrapsAfterTheLastDayAndRestartsAfterAMissedDay) {
  StoreProgress(3, 0);
  OpenMap();
  Settle();
  int64_t paid = 0;
  const auto& series = DailyRewards::kDefaultRewards;
  // Runs one pass more than the series has days, so that the last pass meets the wrap back to day
  // 1.
  for (size_t day = 1; day <= series.size() + 1; ++day) {
    SCOPED_TRACE(day);
    size_t expected = day > series.size() ? 1 : day;  // after the last day, day 1 again
    DailyRewards* rewards = DailyRewards::instance();
    // Brings availableReward up to date with the clock; the claim that follows is for exactly that
    // day.
    rewards->CheckRewards();
    ASSERT_EQ(rewards->availableReward, static_cast<int32_t>(expected));
    rewards->ClaimPrize(rewards->availableReward);
    paid += series[expected - 1];
    EXPECT_EQ(Coins(), paid);
    // A minute past 24 hours opens the next day and stays well short of the 48 hours after which
    // the series is lost.
    ComeBackAfter(24 * 3600 + 60);
  }
  // With the 24 hours and a minute from the last pass, about 72 hours now lie between the last
  // claim and this check.
  ComeBackAfter(2 * 24 * 3600);  // one day more than allowed: a missed day
  DailyRewards::instance()->CheckRewards();
  EXPECT_EQ(DailyRewards::instance()->availableReward, 1);
  EXPECT_EQ(DailyRewards::instance()->lastReward, 0);
}

TEST_F(RewardsTest, AClaimForAnotherDayOrAgainPaysNothing) {
  StoreProgress(3, 10);
  OpenMap();
  DailyRewards* rewards = DailyRewards::instance();
  rewards->CheckRewards();
  int already = 0;
  rewards->onPrizeAlreadyClaimed.push_back([&already](int32_t) { ++already; });
  // Only day 1 is due here, so all of these are turned down, whether inside or outside the series.
  // None of them is reported as already claimed either, as the count of 1 at the end shows.
  for (int32_t day : {0, 2, 7, 8, -1}) rewards->ClaimPrize(day);
  EXPECT_EQ(Coins(), 10);
  rewards->ClaimPrize(1);
  rewards->ClaimPrize(1);
  EXPECT_EQ(Coins(), 10 + DailyRewards::kDefaultRewards[0]);
  EXPECT_EQ(already, 1) << "the second claim of day 1 is told as already claimed";
}

TEST_F(RewardsTest, UnreadableOrOutOfSeriesStoredValuesCountAsNeverClaimed) {
  struct Case {
    const char* time;
    int32_t day;
  };
  // In each case one half of the stored pair is bad: first a time that cannot be read, "yesterday"
  // or empty, beside a possible day, then a readable time beside day 99 or -2. One bad half is
  // enough to discard both.
  for (const Case& c : {Case{"yesterday", 3}, Case{"", 2}, Case{"2026-01-01T12:00:00.0000000Z", 99},
                        Case{"2026-01-01T12:00:00.0000000Z", -2}}) {
    SCOPED_TRACE(c.time);
    engine::PlayerPrefs::SetString("LastRewardTime", c.time);
    engine::PlayerPrefs::SetInt("LastReward", c.day);
    StoreProgress(3, 0);
    OpenMap();
    DailyRewards::instance()->CheckRewards();
    EXPECT_EQ(DailyRewards::instance()->availableReward, 1);
    EXPECT_EQ(DailyRewards::instance()->lastReward, 0);
  }
}

TEST_F(RewardsTest, AClockMovedBackOpensNoDayEarly) {
  StoreProgress(3, 0);
  OpenMap();
  DailyRewards::instance()->CheckRewards();
  DailyRewards::instance()->ClaimPrize(1);
  // The claim now lies three days in the future. That must neither open day 2 nor count as a
  // missed day and offer day 1 again.
  clock_->Advance(-3 * 24 * 3600);
  DailyRewards::instance()->CheckRewards();
  EXPECT_EQ(DailyRewards::instance()->availableReward, 0);
  EXPECT_FALSE(DailyRewards::instance()->isRewardAwailable());
}

TEST_F(RewardsTest, TheDailyButtonPulsesOnlyWhileADayIsDue) {
  StoreProgress(3, 0);
  OpenMap();
  // Gives the button time to pick up the state of the rewards; the test does not ask for the
  // change at once.
  Seconds(1.5);
  auto* pulse = Get<DoScaleRewardsButton>("DailyRewardsButton");
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->isRewardAvailable);
  EXPECT_EQ(Get<engine::Animator>("DailyRewardsButton")->state, "isRewardAvailable");
  Seconds(0.4);
  // The resting scale is 1, so a larger one shows that the pulse is running.
  EXPECT_GT(Find("DailyRewardsButton")->transform().localScale.x, 1.01f);
  DailyRewards::instance()->ClaimPrize(1);
  Seconds(1.5);
  EXPECT_FALSE(pulse->isRewardAvailable);
  // Compared exactly: when the pulse stops, the scale must return to 1 and not stay where the
  // movement was.
  EXPECT_EQ(Find("DailyRewardsButton")->transform().localScale.x, 1.0f);
  // Moves the wall clock alone; the seconds run afterwards let the button notice that day 2 is
  // due.
  clock_->Advance(24 * 3600);
  Seconds(1.5);
  EXPECT_TRUE(pulse->isRewardAvailable);
}

TEST_F(RewardsTest, TheTestButtonsAreOffInTheShippedSettings) {
  StoreProgress(3, 0);
  OpenMap();
  OpenDaily();
  for (const char* name : {"ResetButton", "AdvanceDayButton", "AdvanceHourButton"})
    EXPECT_FALSE(Shown(std::string(kDaily) + name)) << name;
}

TEST_F(RewardsTest, WithTheDeveloperSettingTheTestButtonsMoveTheScheduleAndReset) {
  // The bundle's settings object, switched for this test only.
  struct TestButtonsOn {
    // The settings object is shared between tests, so the destructor switches the buttons off
    // again even when a fatal assertion ends the test early. The guard is made before the map
    // opens, so the buttons are on from the start.
    TestButtonsOn() { DailyRewardsSettings::i().showTestButtons = true; }
    ~TestButtonsOn() { DailyRewardsSettings::i().showTestButtons = false; }
  } on;
  StoreProgress(3, 0);
  OpenMap();
  OpenDaily();
  Tap(std::string(kDaily) + "ClaimButton");
  Tap(std::string(kDaily) + "RewardPanel/OkButton");
  // One hour after the claim nothing is due yet. The day added next makes 25 hours, which falls
  // between 24 and 48 and opens day 2.
  Tap(std::string(kDaily) + "AdvanceHourButton");
  EXPECT_EQ(DailyRewards::instance()->availableReward, 0);
  Tap(std::string(kDaily) + "AdvanceDayButton");
  EXPECT_EQ(DailyRewards::instance()->availableReward, 2);
  EXPECT_TRUE(Cell(2).isAvailable);
  Tap(std::string(kDaily) + "ResetButton");
  EXPECT_EQ(DailyRewards::instance()->availableReward, 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastReward"));
  EXPECT_EQ(Coins(), DailyRewards::kDefaultRewards[0]) << "the buttons move no coins";
}

// A claim whose coins a crash kept from the progress store (its record saved, the coins not):
// they are paid at the next start, once; a record whose coins did arrive pays nothing more.
TEST_F(RewardsTest, AClaimCutShortByACrashIsPaidOnceAtTheNextStart) {
  // The two cases share the same stored claim and differ only in the coin balance, which tells
  // whether the grant still has to be paid.
  struct Case {
    const char* what;
    int32_t balanceAtCrash;
    int32_t expected;
  };
  for (const Case& c : {Case{"the coins never arrived", 100, 120}, Case{"the coins arrived", 120, 120}}) {
    SCOPED_TRACE(c.what);
    StoreProgress(3, c.balanceAtCrash);
    engine::PlayerPrefs::SetInt("LastReward", 1);
    engine::PlayerPrefs::SetString("LastRewardTime", FormatRoundTrip(clock_->UtcNow()));
    // The record holds the amount, 20, and the balance before it, 100. A balance still at 100 is
    // raised to 120, while one already at 120 is left alone.
    engine::PlayerPrefs::SetString(DailyRewards::kPendingGrantKey, "Coins:20:100");
    engine::PlayerPrefs::Save();
    OpenMap();
    EXPECT_EQ(Coins(), c.expected);
    // The record must be gone once it is settled, or a later start could pay it again. Coming back
    // after ten seconds checks that the balance stays the same.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DailyRewards::kPendingGrantKey));
    ComeBackAfter(10);
    EXPECT_EQ(Coins(), c.expected);
  }
}

}  // namespace
}  // namespace progress
