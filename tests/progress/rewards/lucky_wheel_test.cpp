// The lucky wheel through the map: the free spin and its countdown, paid spins, the prize of the
// sector the wheel stops on, and a prize that is never lost or paid twice.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/files.h"
#include "engine/render.h"
#include "popups/popup.h"
#include "progress/rewards/lucky_spin_rewards.h"
#include "progress/rewards/reward_grant.h"
#include "progress/rewards/rewards_fixture.h"

namespace progress {
namespace {

// Drives the wheel popup by taps or direct calls, lets simulated time run, then compares the
// button states, the stored preferences and the coin and booster counters. The prize is settled
// when a spin starts but credited when the wheel stops, so the tests read spinPrize() at once,
// work out the expected grant with PrizeGrant and then wait. The half second added to the wheel's
// own spin time makes sure it has stopped. Closing the popup or starting the game again must also
// settle a spin that did not reach its end.
constexpr double kSpinSeconds = FortuneWheelManager::kSpinSeconds + 0.5;

// Binary mode keeps the bytes as they are, so a file can be written back unchanged. A file that
// does not open gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LuckySpinSectors, EachRestingAngleNamesItsSector) {
  EXPECT_EQ(SectorAtAngle(0), 0);
  // Sectors 1 to 11 rest at negative angles: sector 1 at -330, sector 11 at -30.
  for (int sector = 1; sector < 12; ++sector) EXPECT_EQ(SectorAtAngle(-360 + 30 * sector), sector) << sector;
  // Sector 0 rests at 0 and not at -360. Positive multiples of 30 and angles between two resting
  // places name no sector either.
  for (int angle : {-15, -360, 30, 330, -29, 1}) EXPECT_FALSE(SectorAtAngle(angle)) << angle;
}

TEST(LuckySpinSectors, EachPrizeAddsItsCoinsOrTwoOfItsBooster) {
  struct Case {
    LUCKY_SPIN_REWARDS prize;
    GrantedCounter counter;
    int32_t amount;
  };
  for (const Case& c :
       {Case{LUCKY_SPIN_REWARDS::FIVE_COINS_REWARD, GrantedCounter::Coins, 5},
        Case{LUCKY_SPIN_REWARDS::TEN_COINS_REWARD, GrantedCounter::Coins, 10},
        Case{LUCKY_SPIN_REWARDS::TWENTY_COINS_REWARD, GrantedCounter::Coins, 20},
        Case{LUCKY_SPIN_REWARDS::THIRTY_COINS_REWARD, GrantedCounter::Coins, 30},
        Case{LUCKY_SPIN_REWARDS::SINGLE_BREAKER_REWARD, GrantedCounter::SingleBreaker, 2},
        Case{LUCKY_SPIN_REWARDS::ROW_BREAKER_REWARD, GrantedCounter::RowBreaker, 2},
        Case{LUCKY_SPIN_REWARDS::COL_BREAKER_REWARD, GrantedCounter::ColumnBreaker, 2},
        Case{LUCKY_SPIN_REWARDS::RAINBOW_BREAKER_REWARD, GrantedCounter::RainbowBreaker, 2},
        Case{LUCKY_SPIN_REWARDS::OVEN_BREAKER_REWARD, GrantedCounter::OvenBreaker, 2},
        Case{LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD, GrantedCounter::BeginFiveMoves, 2},
        Case{LUCKY_SPIN_REWARDS::BEGIN_RAINBOW_REWARD, GrantedCounter::BeginRainbow, 2},
        Case{LUCKY_SPIN_REWARDS::BEGIN_BOMB_BREAKER_REWARD, GrantedCounter::BeginBombBreaker, 2}}) {
    SCOPED_TRACE(ToName(c.prize));
    // The second argument counts boosters and leaves coin prizes alone: FIVE_COINS_REWARD still
    // gives 5, not 10.
    PendingGrant grant = PrizeGrant(c.prize, 2);
    EXPECT_EQ(grant.counter, c.counter);
    EXPECT_EQ(grant.amount, c.amount);
    // The last prize is kept in the preferences by name, so each name has to lead back to the same
    // prize.
    EXPECT_EQ(LuckySpinRewardFromName(ToName(c.prize)), c.prize);
  }
}

TEST_F(RewardsTest, ANewPlayerSpinsForFreeAtOnceThenWaitsADay) {
  StoreProgress(3, 0);
  OpenMap();
  FortuneWheelManager& wheel = OpenWheel();
  EXPECT_TRUE(wheel._isFreeTurnAvailable);
  EXPECT_TRUE(Shown(std::string(kWheel) + "FreeTurnButton"));
  EXPECT_FALSE(Shown(std::string(kWheel) + "PaidTurnButton"));
  EXPECT_EQ(TextOf("NextFreeTurnTimerText"), "Free spin: Ready!");
  Tap(std::string(kWheel) + "FreeTurnButton");
  EXPECT_FALSE(wheel._isStarted) << "the session waits for the wheel to stop";
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(FortuneWheelManager::kLastPrizeKey));
  // Only the hours are compared, since minutes and seconds have been running down since the spin.
  EXPECT_EQ(TextOf("NextFreeTurnTimerText").substr(0, 14), "Free spin: 23:");
  EXPECT_FALSE(Shown(std::string(kWheel) + "FreeTurnButton"));
  EXPECT_FALSE(Shown(std::string(kWheel) + "PaidTurnButton")) << "0 coins do not pay a spin";

  ComeBackAfter(24 * 3600 - 120);
  // The first wheel belonged to the world that ComeBackAfter has reset, so the popup is opened and
  // looked up again.
  FortuneWheelManager& later = OpenWheel();
  EXPECT_FALSE(later._isFreeTurnAvailable);
  EXPECT_EQ(TextOf("NextFreeTurnTimerText").substr(0, 15), "Free spin: 00:0");
  // At most 120 seconds were left, so 200 carry the open popup past the moment the free spin falls
  // due.
  Seconds(200);
  EXPECT_TRUE(later._isFreeTurnAvailable);
}

TEST_F(RewardsTest, TheCountdownCountsWholeDaysAndAClockMovedBackNeverShortensIt) {
  StoreProgress(3, 0);
  // A free spin stored a day and a half ahead of now (the clock was moved back).
  StoreLastFreeTurnTime(clock_->UtcNow().AddSeconds(36 * 3600));
  OpenMap();
  FortuneWheelManager& wheel = OpenWheel();
  EXPECT_FALSE(wheel._isFreeTurnAvailable);
  // Left alone, the wait would be 36 + 24 = 60 hours. It is held to one day, which shows as 24 and
  // not as 00.
  EXPECT_EQ(TextOf("NextFreeTurnTimerText"), "Free spin: 24:00:00");

  engine::PlayerPrefs::SetString(LAST_FREE_TURN_TIME_NAME, "not a number");
  OpenMap();
  EXPECT_TRUE(OpenWheel()._isFreeTurnAvailable) << "an unreadable time is a free spin due";
}

TEST_F(RewardsTest, APaidSpinCostsItsPriceAndIsRefusedWithoutTheCoins) {
  StoreProgress(3, 24);
  StoreLastFreeTurnTime(clock_->UtcNow());
  OpenMap();
  FortuneWheelManager& wheel = OpenWheel();
  EXPECT_FALSE(Shown(std::string(kWheel) + "PaidTurnButton")) << "24 coins do not pay a 25-coin spin";
  // The button is hidden, so the handlers are called directly: they have to refuse the spin
  // themselves.
  wheel.TurnWheelButtonClick();
  wheel.TurnWheelForCoins();
  EXPECT_FALSE(wheel._isStarted);
  EXPECT_EQ(Coins(), 24);

  // This sets the balance and does not add to it. The two steps let the open popup notice the
  // coins.
  game::TheGameData().SavePlayerCoin(25);
  Step(2);
  EXPECT_TRUE(Shown(std::string(kWheel) + "PaidTurnButton"));
  Tap(std::string(kWheel) + "PaidTurnButton");
  EXPECT_FALSE(wheel._isStarted);
  std::optional<LUCKY_SPIN_REWARDS> prize =
      LuckySpinRewardFromName(engine::PlayerPrefs::GetString(FortuneWheelManager::kLastPrizeKey));
  ASSERT_TRUE(prize);
  // The price takes 25 - 25 = 0, so a TEN_COINS_REWARD leaves 10 and a booster leaves 0.
  EXPECT_EQ(Coins(), IsCoinPrize(*prize) ? PrizeGrant(*prize, 2).amount : 0);
}

// Spins until every sector has come up: each time the counter of the sector under the pointer
// grows by that sector's prize, and by nothing else.
TEST_F(RewardsTest, EverySectorPaysItsPrize) {
  StoreProgress(3, 100'000);
  StoreLastFreeTurnTime(clock_->UtcNow());
  OpenMap();
  FortuneWheelManager& wheel = OpenWheel();
  // A fixed seed gives the same run of prizes each time. The limit of 300 spins keeps the loop
  // finite, and 300 * 25 = 7,500 coins are well within the balance.
  engine::Random::Shared().Seed(12345);
  std::set<int> seen;
  for (int spin = 0; spin < 300 && seen.size() < 12; ++spin) {
    int32_t before = Coins();
    wheel.TurnWheelForCoins();
    ASSERT_TRUE(wheel._isStarted);
    LUCKY_SPIN_REWARDS prize = *wheel.spinPrize();
    PendingGrant grant = PrizeGrant(prize, wheel.boosterRewardCount);
    // A coin prize goes to the same counter that paid for the spin, so the price comes off first:
    // 1,000 coins and a prize of 10 end at 1,000 - 25 + 10 = 985. A booster counter is read before
    // the wheel stops and is not touched by the price.
    int32_t stock =
        grant.counter == GrantedCounter::Coins ? before - wheel.SpinCost : CounterValue(grant.counter);
    Seconds(kSpinSeconds);
    ASSERT_FALSE(wheel._isStarted);
    // The wheel has to stop exactly on a resting angle, otherwise there is no sector to compare
    // with the prize.
    std::optional<int> sector = SectorAtAngle(static_cast<int32_t>(wheel._startAngle));
    ASSERT_TRUE(sector);
    EXPECT_EQ(wheel.sectors[static_cast<size_t>(*sector)], prize)
        << "the prize is the sector's under the pointer";
    EXPECT_EQ(CounterValue(grant.counter), stock + grant.amount) << ToName(prize);
    if (grant.counter != GrantedCounter::Coins) {
      EXPECT_EQ(Coins(), before - wheel.SpinCost);
    }
    EXPECT_EQ(TextOf("DeltaCoinsText"), "+" + std::to_string(grant.amount));
    EXPECT_EQ(engine::PlayerPrefs::GetString(FortuneWheelManager::kLastPrizeKey), ToName(prize));
    seen.insert(*sector);
  }
  EXPECT_EQ(seen.size(), 12u);
}

TEST_F(RewardsTest, CoinsEarnedDuringASpinAreKeptAndTapsDuringItDoNothing) {
  StoreProgress(3, 0);
  OpenMap();
  FortuneWheelManager& wheel = OpenWheel();
  wheel.TurnWheelForFree();
  ASSERT_TRUE(wheel._isStarted);
  game::TheGameData().SavePlayerCoin(500);  // e.g. a purchase that lands meanwhile
  wheel.TurnWheelButtonClick();
  wheel.TurnWheelForCoins();
  EXPECT_EQ(Coins(), 500) << "no second spin was paid";
  PendingGrant grant = PrizeGrant(*wheel.spinPrize(), 2);
  Seconds(kSpinSeconds);
  // The prize is added to the balance at the stop, not to the one at the start: a prize of 20
  // makes 520. A second, paid spin would have taken 25 from the 500.
  EXPECT_EQ(Coins(), 500 + (grant.counter == GrantedCounter::Coins ? grant.amount : 0));
}

TEST_F(RewardsTest, ClosingTheWheelMidSpinStillGivesThePrize) {
  StoreProgress(3, 0);
  OpenMap();
  engine::Random::Shared().Seed(7);
  FortuneWheelManager& wheel = OpenWheel();
  wheel.TurnWheelForFree();
  PendingGrant grant = PrizeGrant(*wheel.spinPrize(), wheel.boosterRewardCount);
  int32_t before = CounterValue(grant.counter);
  Step(30);
  Find("Canvas/LuckySpinPopup(Clone)")->GetComponent<popups::Popup>()->Close();
  Seconds(1);
  EXPECT_FALSE(IsOpen("LuckySpinPopup"));
  EXPECT_EQ(CounterValue(grant.counter), before + grant.amount);
  // A record left behind would pay the same prize again at the next start.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(FortuneWheelManager::kPendingGrantKey));
}

// The game ends mid-spin without its quit hooks: the prize on record is given at the next start.
TEST_F(RewardsTest, ASpinCutShortByACrashGivesItsPrizeAtTheNextStart) {
  StoreProgress(3, 0);
  OpenMap();
  engine::Random::Shared().Seed(3);
  FortuneWheelManager& wheel = OpenWheel();
  wheel.TurnWheelForFree();
  PendingGrant grant = PrizeGrant(*wheel.spinPrize(), wheel.boosterRewardCount);
  Step(10);
  // A crash: the files stay as the spin left them, and nothing of the game runs on.
  std::map<std::string, std::string> files;
  // Both files are copied before the world is torn down and written back afterwards, so anything
  // saved during teardown is replaced by the state in mid-spin.
  for (const char* name : {"prefs.json", "cookie.dat"}) files[name] = ReadFile(folder_ / name);
  world_.reset();
  for (const auto& [name, text] : files)
    ASSERT_TRUE(engine::files::WriteFileAtomically(folder_ / name, text));
  // The preferences in memory outlive the world, so they are read again from the restored file.
  engine::PlayerPrefs::LoadFrom(folder_.path());
  OpenMap();
  // The counter started at zero, so the bare amount is the whole expected value.
  EXPECT_EQ(CounterValue(grant.counter), grant.amount);
  ComeBackAfter(60);
  EXPECT_EQ(CounterValue(grant.counter), grant.amount) << "paid once";
  EXPECT_FALSE(OpenWheel()._isFreeTurnAvailable) << "the free spin was used";
}

}  // namespace
}  // namespace progress
