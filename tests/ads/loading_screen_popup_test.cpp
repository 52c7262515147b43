/*
 * Checks the countdown popup that runs before an ad: the numbers it shows, where its length and
 * start number come from, and what the caller hears when the ad never loads or the popup is hidden
 * early. A unit asks for the countdown through its _isShowAdsBreakPopup setting; a request to the
 * manager then runs the popup first, shows the ad after it, and the popup hides when the ad
 * closes. The popup stays alive between ads, so its flags and settings are set before the request
 * that needs them.
 */
#include "ads/loading_screen_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_test.h"

namespace {

using AdNetworks::LoadingScreenPopup;
using AdNetworks::SimulatedAdsScript;

class LoadingScreenPopupTest : public ads_test::AdsTest {
 protected:
  // A manager whose default rewarded unit counts down before it shows.
  AdNetworksManager& StartWithCountdown(SimulatedAdsScript script = {}) {
    AdsCollaborators collaborators;
    collaborators.settings.settingsDefault._rewardedVideoUnits._adUnit->_isShowAdsBreakPopup = true;
    // Made up front, so that Live() has a popup to return as soon as a test asks.
    LoadingScreenPopup::instance();
    return StartLoaded(std::move(script), collaborators);
  }
};

TEST_F(LoadingScreenPopupTest, TheCountdownRunsFromFiveToZeroThenTheVideoShows) {
  AdNetworksManager& manager = StartWithCountdown();
  std::vector<bool> answers;
  manager.ShowRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
  LoadingScreenPopup* popup = LoadingScreenPopup::Live();
  ASSERT_TRUE(popup && popup->State());
  std::vector<std::string> shown;
  // At 60 frames a second this is about 2.7 s of game time. Only changes of the text are kept, so
  // the list proves the order of the numbers and not how long each stays.
  for (int frame = 0; frame < 160; ++frame) {
    world_.Step();
    if (shown.empty() || shown.back() != popup->countdownText()) shown.push_back(popup->countdownText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  StepSeconds(8);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(popup->State()) << "hidden when the video closed";
}

// The test makes no popup itself (run alone, none exists yet): the manager's request makes it
// and its countdown runs before the interstitial.
TEST_F(LoadingScreenPopupTest, TheFirstAdRequestMakesThePopup) {
  AdsCollaborators collaborators;
  collaborators.settings.settingsDefault._interstitialUnits._adUnit->_isShowAdsBreakPopup = true;
  AdNetworksManager& manager = StartLoaded({}, collaborators);
  // Only 4 s have passed, so an ordinary request would be refused by the first delay; this one
  // skips the intervals.
  manager.ShowInterstitialNoTimers("");
  LoadingScreenPopup* popup = LoadingScreenPopup::Live();
  ASSERT_TRUE(popup && popup->State()) << "counting down";
  EXPECT_NE(manager.GetInterstitial("")->loadStatus(), AdNetworks::LoadStatus::showing);
  StepSeconds(3);
  EXPECT_EQ(manager.GetInterstitial("")->loadStatus(), AdNetworks::LoadStatus::showing)
      << "after the countdown";
  StepSeconds(8);
  EXPECT_FALSE(popup->State()) << "hidden when the ad closed";
  EXPECT_EQ(LoadingScreenPopup::Live(), popup) << "kept for the next ad";
}

TEST_F(LoadingScreenPopupTest, AVideoThatNeverLoadsIsReportedAsNotShownOnce) {
  SimulatedAdsScript script;
  AdNetworksManager& manager = StartWithCountdown(script);
  AdNetworks::RewardedAdUnit* unit = manager.GetRewardedVideo("");
  unit->isNotReadyDebug = true;  // reads as loading for ever
  // The request below goes straight to the unit and not through the manager, so the test sets the
  // countdown flag itself.
  LoadingScreenPopup::Live()->isAdsBreak = true;
  std::vector<bool> answers;
  unit->Show([&answers](bool rewarded) { answers.push_back(rewarded); }, true);
  StepSeconds(10);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the countdown and the load wait end before the safety";
  EXPECT_FALSE(LoadingScreenPopup::Live()->State());
}

TEST_F(LoadingScreenPopupTest, AHideDuringTheCountdownCallsNeitherCallback) {
  StartLoaded();
  LoadingScreenPopup* popup = LoadingScreenPopup::instance();
  popup->isAdsBreak = true;
  int shows = 0;
  int fails = 0;
  popup->Show(
      {}, [&shows] { ++shows; }, [&fails] { ++fails; });
  // One second falls inside the countdown. The 8 s after the hide would let a countdown that was
  // still running reach one of the callbacks. Whoever hides the popup must therefore go on without
  // waiting for either.
  StepSeconds(1);
  popup->Hide();
  StepSeconds(8);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(fails, 0);
}

// The countdown's length and start number: the settings' fixed ones while legacy is set, else
// the unit's own timings when it has them (from the remote values when asked), else the
// settings' timings.
TEST_F(LoadingScreenPopupTest, TheCountdownTakesTheUnitsOwnTimingsUnlessLegacyIsSet) {
  using AdNetworks::AdsLoadingScreenRemoteTiming;
  using AdNetworks::AdsLoadingScreenTimings;
  struct Case {
    const char* name;
    bool legacy;
    bool unitTimings;
    AdsLoadingScreenRemoteTiming length, count;
    float expectedLength;
    int expectedCount;
  };
  // The remote key may stand in the first or the last string; the rows below use both places.
  const AdsLoadingScreenRemoteTiming localLength{"", 1.5f, false, ""};
  const AdsLoadingScreenRemoteTiming localCount{"", 2, false, ""};
  const AdsLoadingScreenRemoteTiming remoteLength{"", 2.5f, true, "ads_break_length"};
  // A remote start number is rounded to the nearest whole, with halves going to the even one: 2.5
  // gives 2 and 3.5 gives 4. The length keeps its fraction. The local 9 in those rows is a decoy
  // that would show up if the remote value were not used.
  const Case cases[] = {
      {"legacy: the fixed 2.5 s from 4", true, true, localLength, localCount, 2.5f, 4},
      {"the unit's own", false, true, localLength, localCount, 1.5f, 2},
      {"remote 2.5 rounds to 2", false, true, remoteLength, {"", 9, true, "ads_break_count_low"}, 3, 2},
      {"remote 3.5 rounds to 4", false, true, remoteLength, {"ads_break_count_high", 9, true, ""}, 3, 4},
      {"a remote key the service lacks: the local value", false, true, {"", 2, true, "ads_break_none"},
       localCount, 2, 2},
      {"remote without a key: the local value", false, true, {"", 1.25f, true, ""}, localCount, 1.25f, 2},
      {"no own timings: the settings'", false, false, localLength, localCount, 2.25f, 6},
  };
  // Updated before any countdown starts, since remote values count only after the update.
  StartRemote(R"({"remoteConfig": {"values": {"ads_break_length": "3", "ads_break_count_low": "2.5",
                                               "ads_break_count_high": "3.5"}}})");
  AdsCollaborators collaborators;
  AdNetworks::RewardedAdUnit& unit = *collaborators.settings.settingsDefault._rewardedVideoUnits._adUnit;
  unit._isShowAdsBreakPopup = true;
  LoadingScreenPopup& popup = *LoadingScreenPopup::instance();
  // Unlike any length or count in the rows, so the last row can only get 2.25 s and 6 from here.
  popup.settings.timings = {{"", 2.25f, false, ""}, {"", 6, false, ""}};
  AdNetworksManager& manager = StartLoaded({}, collaborators);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Changed on the running manager's unit, so one manager serves all the cases.
    AdNetworks::RewardedAdUnit& live = *manager.GetRewardedVideo("");
    live._isAdsBreakCustomTimings = c.unitTimings;
    live._adsBreakTimings = AdsLoadingScreenTimings{c.length, c.count};
    popup.settings.isSetLegacy = c.legacy;
    std::vector<bool> answers;
    manager.ShowRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
    ASSERT_TRUE(popup.State());
    EXPECT_FLOAT_EQ(popup.timeAdsBreakCounting(), c.expectedLength);
    EXPECT_EQ(popup.startingCount(), c.expectedCount);
    // The text may still be the last case's, so up to ten frames are stepped until it changes. The
    // first number is one above the start number: a count of 2 shows 3 first.
    const std::string before = popup.countdownText();
    for (int frame = 0; frame < 10 && popup.countdownText() == before; ++frame) world_.Step();
    EXPECT_EQ(popup.countdownText(), std::to_string(c.expectedCount + 1)) << "the first number shown";
    // Covers the longest countdown, the video and the reload that the next case depends on.
    StepSeconds(15);
    EXPECT_EQ(answers, std::vector<bool>{true});
  }
}

}  // namespace
