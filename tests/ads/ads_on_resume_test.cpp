/*
 * Checks that returning from a pause asks for a single interstitial two frames later, however many
 * returns fall within that wait, and that the ad intervals still decide whether it is shown.
 */
#include "ads/ads_on_resume_controller.h"

#include <gtest/gtest.h>

#include "ads_test.h"

namespace {

using AdNetworks::AdsOnResumeController;
using AdNetworks::SimulatedAdsScript;

class AdsOnResumeTest : public ads_test::AdsTest {};

TEST_F(AdsOnResumeTest, AReturnRequestsOneInterstitialTwoFramesLater) {
  SimulatedAdsScript script;
  script.showSeconds = 5;
  AdNetworksManager& manager = StartLoaded(script);
  AdsOnResumeController* resume = AdsOnResumeController::instance();
  StepTo(70);  // past the first delay

  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);
  world_.Step();
  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);  // within the two frames: adds nothing
  EXPECT_EQ(resume->requests(), 0);
  world_.Step();
  world_.Step();
  EXPECT_EQ(resume->requests(), 1);
  StepSeconds(1);
  EXPECT_EQ(manager.GetInterstitial("")->counterShow, 1);

  // By now the 5 s ad has closed but the delay after it has not run out, so the request is counted
  // while the show counter stays at 1.
  StepSeconds(10);
  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);
  StepSeconds(1);
  EXPECT_EQ(resume->requests(), 2) << "a later return asks again";
  EXPECT_EQ(manager.GetInterstitial("")->counterShow, 1) << "and the intervals refuse it";
}

}  // namespace
