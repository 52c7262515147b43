// When the review prompt asks, and that the in-app review is launched once per install.
#include "progress/rate_us/rate_us_popup_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "native_popups/simulated_native_popups.h"
#include "progress/rate_us/inapp_reviews_controller.h"
#include "progress/rate_us/rate_us_popup_controller_settings.h"
#include "progress/rate_us/simulated_in_app_review.h"
#include "remote/firebase_remote_config_controller.h"
#include "support/scratch_folder.h"

namespace progress {
namespace {

using Outcome = SimulatedInAppReview::Outcome;

// Gives each test its own preferences folder, a wall clock it can move, a simulated store page and
// a running world. No review service is set until a test calls Reviews, and remote values are
// given as local overrides.
class RateUsTest : public ::testing::Test {
 protected:
  RateUsTest() {
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::WallClock::SetCurrent(clock_);
    settings_.isDebug = false;
    settings_.secondsToNextShowing = 90;
    // These two are static and outlive the world, so values left by an earlier test in the same
    // process would otherwise carry over.
    RateUsPopupController::_destroyedTime = -1;
    RateUsPopupController::_isReviewAlreadyTriggeredOnStart = false;
    native_popups::MobileNativePopupsController::SetServices(nullptr, store_);
    // The world starts last, when preferences, clock and store service are in place for whatever
    // reads them in the first step.
    world_.emplace();
    world_->Step();
  }
  ~RateUsTest() override {
    // The world goes first, while the clock and services it may still use are set. The static
    // hooks are cleared after that, so that nothing from this fixture reaches the next test.
    world_.reset();
    InappReviewsController::SetService(nullptr);
    native_popups::MobileNativePopupsController::SetServices(nullptr, nullptr);
    FirebaseRemoteConfigController::ClearLocalOverrides();
    engine::WallClock::SetCurrent(nullptr);
  }

  // The store answers the reviews in turn with these outcomes.
  void Reviews(const std::string& outcomes) {
    // The outcomes arrive as the text of a JSON list and are placed into a section with a delay of
    // 0.1 seconds. That is why tests let a second pass before they look at the result.
    auto section = nlohmann::json::parse(R"({"delaySeconds": 0.1, "outcomes": )" + outcomes + "}");
    review_ = std::make_shared<SimulatedInAppReview>(SimulatedInAppReview::FromSection(section, nullptr));
    InappReviewsController::SetService(review_);
  }
  void Remote(const char* key, const char* value) {
    // A returned value means the override was refused. A fatal assertion in a helper marks the
    // test as failed but leaves only the helper, so the test itself runs on.
    ASSERT_EQ(FirebaseRemoteConfigController::SetLocalOverride(key, value), std::nullopt);
  }
  void Seconds(double seconds) {
    // Moves the wall clock and then the world's frames, at sixty frames a second. The extra frame
    // carries the world past the end of the period: Seconds(1) runs 61 frames.
    clock_->Advance(seconds);
    world_->StepFrames(static_cast<int64_t>(seconds * 60) + 1);
  }
  RateUsPopupController& rateUs() { return *RateUsPopupController::instance(); }
  // Counts as zero as long as no review service has been made.
  size_t reviewsShown() const { return review_ ? review_->shown() : 0; }

  crumblix_test::ScratchFolder folder_;
  std::shared_ptr<engine::SimulatedWallClock> clock_ =
      std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1'800'000'000));
  RateUsPopupControllerSettings settings_;
  std::shared_ptr<SimulatedInAppReview> review_;
  std::shared_ptr<native_popups::SimulatedStorePage> store_ =
      std::make_shared<native_popups::SimulatedStorePage>();
  // Optional, so that a test can end this world and start another while preferences and clock
  // remain.
  std::optional<engine::World> world_;
};

TEST_F(RateUsTest, InDebugModeTheFirstCheckAfterTheDelayLaunchesTheReviewOnceAndLaterOnesOpenNothing) {
  settings_.isDebug = true;
  Reviews(R"(["shown"])");
  rateUs().ShowReviewCheck(true, 0);
  Seconds(1);
  EXPECT_EQ(reviewsShown(), 0u) << "the delay since the start has not passed";

  // With the second already passed this makes 91, just over the 90 seconds set in the fixture.
  Seconds(90);
  rateUs().ShowReviewCheck(true, 0);
  Seconds(1);
  EXPECT_EQ(reviewsShown(), 1u);
  EXPECT_TRUE(RateUsPopupController::isAlreadyRated());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(RateUsPopupController::kPercentKey)) << "debug draws no number";

  Seconds(100);
  rateUs().ShowReviewCheck(true, 0);
  Seconds(1);
  EXPECT_EQ(reviewsShown(), 1u) << "already rated";
  EXPECT_EQ(store_->opened(), 0u);
  rateUs().ShowReviewNow();
  EXPECT_EQ(store_->opened(), 1u) << "asked without conditions, a rated player gets the store page";
  EXPECT_EQ(store_->lastUrl(), RateUsPopupController::playStoreUrl());
}

// A review the store never showed leaves the player to be asked again.
TEST_F(RateUsTest, OnlyALaunchedReviewCountsAsRated) {
  Remote("rate_review_delay", "10");
  rateUs();  // the delay runs from the start
  Reviews(R"(["failed", "refused", "shown"])");
  // The attempts meet "failed", "refused" and "shown" in turn, each 11 seconds on and so past the
  // delay of 10. Only after the third is the player rated.
  for (size_t attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    Seconds(11);
    rateUs().ShowReviewCheck(false, 0);
    Seconds(1);
    EXPECT_EQ(RateUsPopupController::isAlreadyRated(), attempt == 2);
  }
  EXPECT_EQ(reviewsShown(), 1u);
}

TEST_F(RateUsTest, TheSampledShareDecidesWhoIsAsked) {
  struct Case {
    const char* percentage;
    int playerNumber;
    bool asked;
  };
  // A player is asked when the number is not above the percentage: 50 against 49 is left out, 50
  // against 50 is asked. At 0 nobody is, since the lowest number is 1.
  for (Case each :
       {Case{"0", 1, false}, Case{"49", 50, false}, Case{"50", 50, true}, Case{"100", 99, true}}) {
    SCOPED_TRACE(each.percentage);
    // A case that showed the review marks the player as rated, which would stop the cases after
    // it.
    engine::PlayerPrefs::DeleteKey(RateUsPopupController::kAlreadyRatedKey);
    RateUsPopupController::SetUserRateUsPercent(each.playerNumber);
    Remote("rate_review_show_percentage", each.percentage);
    Remote("rate_review_delay", "0");
    // Each case gets a new simulated review, so its count of shown reviews starts at zero again.
    Reviews(R"(["shown"])");
    Seconds(1);
    rateUs().ShowReviewCheck(false, 0);
    Seconds(1);
    EXPECT_EQ(reviewsShown(), each.asked ? 1u : 0u);
  }
}

TEST_F(RateUsTest, OutsideDebugTheSamplingNumberIsDrawnOnceAndKept) {
  // A share of 0 keeps the review from opening, so the second check is not cut short by a player
  // who already rated.
  Remote("rate_review_show_percentage", "0");
  rateUs().ShowReviewCheck(false, 0);
  int drawn = RateUsPopupController::userRateUsPercent();
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 99);
  rateUs().ShowReviewCheck(false, 0);
  EXPECT_EQ(RateUsPopupController::userRateUsPercent(), drawn);
}

TEST_F(RateUsTest, TheEventsNeededAndTheShowingDelayAreHonoured) {
  Remote("rate_review_delay", "0");
  Remote("rate_review_matches_required", "3");
  // Fixes the sampling number, so that a random draw cannot decide the result.
  RateUsPopupController::SetUserRateUsPercent(10);
  Reviews(R"(["shown"])");
  Seconds(1);
  rateUs().ShowReviewCheck(true, 0);
  rateUs().ShowReviewCheck(true, 0);
  Seconds(1);
  EXPECT_EQ(reviewsShown(), 0u) << "two events of three";
  // The third event meets the requirement, but the review is put off by half a second, or 30
  // frames. The 20 frames that follow are still too few.
  rateUs().ShowReviewCheck(true, 0.5f);
  world_->StepFrames(20);
  EXPECT_FALSE(RateUsPopupController::isAlreadyRated()) << "shown half a second later";
  Seconds(1);
  EXPECT_EQ(reviewsShown(), 1u);
}

TEST_F(RateUsTest, TheEventCounterSurvivesARestartOnlyWhenSetToBeStored) {
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored);
    settings_.isSaveEventCountingBetweenSessions = stored;
    // Removes the count that the previous pass may have stored, so each pass starts from zero.
    engine::PlayerPrefs::DeleteKey(RateUsPopupController::kEventsCounterKey);
    world_.emplace();
    world_->Step();
    rateUs().AddEventCounter();
    rateUs().AddEventCounter();
    world_.emplace();  // a new run
    world_->Step();
    EXPECT_EQ(rateUs().EventsCounter(), stored ? 2 : 0);
  }
}

TEST_F(RateUsTest, TheNativeReviewIsDueAfterItsHours) {
  Remote("native_review_delay", "2");
  RateUsPopupController::SetNativeReviewDate(clock_->UtcNow());
  EXPECT_FALSE(rateUs().isTimeToNativeReview());
  // The remote delay is in hours, and this is one second past two of them.
  clock_->Advance(2 * 3600 + 1);
  EXPECT_TRUE(rateUs().isTimeToNativeReview());
  settings_.isDebug = true;
  RateUsPopupController::SetNativeReviewDate(clock_->UtcNow());
  EXPECT_TRUE(rateUs().isTimeToNativeReview()) << "debug: always";
}

}  // namespace
}  // namespace progress
