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
  StepSeconds(1);
  popup->Hide();
  StepSeconds(8);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(fails, 0);
}

}  // namespace
