/*
 * Checks when the next interstitial is allowed, in game time. A first delay applies until an
 * interstitial has been shown; after that the normal delay counts from the end of the last ad,
 * interstitial or rewarded. The timing tests step a loaded manager to moments just before and
 * after a boundary, while the others ask a setting directly for its current delay. The flag
 * isShowedOnce is shared by all settings, so the tests that set it put it back to false.
 */
#include "ads/ads_intervals.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads_test.h"
#include "kit/services_script.h"
#include "remote/firebase_remote_config_controller.h"
#include "remote/remote_config_start.h"
#include "remote/simulated_remote_config_service.h"

namespace {

using AdNetworks::IntervalsSetting;
using AdNetworks::SimulatedAdsScript;

class AdsIntervalsTest : public ads_test::AdsTest {};

// First delay 60 s, then 90 s, every ad on screen for 35 s.
TEST_F(AdsIntervalsTest, IntervalsCountFromTheEndOfTheLastAdOfEitherKind) {
  SimulatedAdsScript script;
  // The long ad separates its end from its start: shown at 60 s it closes at 95 s, so the next is
  // allowed at 95 + 90 = 185 s, where counting from the start would give 150 s.
  script.showSeconds = 35;
  AdNetworksManager& manager = StartLoaded(script);
  AdNetworks::InterstitialAdUnit& inter = *manager.GetInterstitial("");

  StepTo(59);
  EXPECT_FALSE(inter.IsShowAllowed()) << "at 59 s";
  int closed = 0;
  manager.ShowInterstitial([&closed] { ++closed; }, "");
  StepTo(60);
  EXPECT_TRUE(inter.IsShowAllowed()) << "at 60 s";
  manager.ShowInterstitial([&closed] { ++closed; }, "");
  StepTo(95.2);
  EXPECT_EQ(closed, 1) << "the refused request never closes; the shown one closes at 95 s";
  EXPECT_EQ(inter.counterShow, 1);

  StepTo(184.5);
  EXPECT_FALSE(inter.IsShowAllowed()) << "90 s after the close at 95 s";
  StepTo(185.5);
  EXPECT_TRUE(inter.IsShowAllowed());
}

// The interstitial closes at 95 s and alone would allow the next at 185 s. The video from 115 s to
// 150 s moves that to 150 + 90 = 240 s, hence the checks at 186 s and on both sides of 240 s.
TEST_F(AdsIntervalsTest, ARewardedVideoMovesTheNextInterstitial) {
  SimulatedAdsScript script;
  script.showSeconds = 35;
  AdNetworksManager& manager = StartLoaded(script);
  AdNetworks::InterstitialAdUnit& inter = *manager.GetInterstitial("");
  StepTo(60);
  manager.ShowInterstitial(nullptr, "");
  StepTo(115);
  bool rewarded = false;
  manager.ShowRewardedVideo([&rewarded](bool earned) { rewarded = earned; });
  StepTo(150.5);
  EXPECT_TRUE(rewarded);
  StepTo(186);
  EXPECT_FALSE(inter.IsShowAllowed()) << "the video's end at 150 s counts";
  StepTo(239.5);
  EXPECT_FALSE(inter.IsShowAllowed());
  StepTo(240.5);
  EXPECT_TRUE(inter.IsShowAllowed());
}

TEST_F(AdsIntervalsTest, CurrentDelay) {
  struct Case {
    const char* name;
    float first;
    bool shownOnce;
    float expected;
  };
  const Case cases[] = {
      {"first delay before the first interstitial", 60, false, 60},
      {"a negative first delay follows the normal one", -1, false, 90},
      {"after the first interstitial", 60, true, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntervalsSetting setting;
    setting.delayBetweenAds = 90;
    setting.delayFirst = c.first;
    AdNetworks::IntervalsSettings::isShowedOnce = c.shownOnce;
    EXPECT_EQ(setting.DelayCurrent(), c.expected);
  }
  AdNetworks::IntervalsSettings::isShowedOnce = false;
}

TEST_F(AdsIntervalsTest, RemoteDelaysApplyOnlyAfterTheRemoteUpdate) {
  // All three settings hold 90 s locally, so a different result shows which remote key was read.
  IntervalsSetting normal;
  normal.delayBetweenAds = 90;
  IntervalsSetting custom;
  custom.delayBetweenAds = 90;
  custom.remoteKeyCustom = "inter_delay_custom";
  IntervalsSetting local;
  local.delayBetweenAds = 90;
  local.isRemote = false;
  // Without this DelayCurrent could answer with the first delay instead of the normal one.
  AdNetworks::IntervalsSettings::isShowedOnce = true;
  EXPECT_EQ(normal.DelayCurrent(), 90) << "before the update";

  StartRemote(R"({"remoteConfig": {"values": {"inter_delay": "45", "inter_delay_custom": "30"}}})");
  EXPECT_EQ(normal.DelayCurrent(), 45);
  EXPECT_EQ(custom.DelayCurrent(), 30) << "a custom key replaces the default key";
  EXPECT_EQ(local.DelayCurrent(), 90) << "a local delay ignores remote values";
  AdNetworks::IntervalsSettings::isShowedOnce = false;
}

}  // namespace
