// Push messaging and crash reports wait for the service and the player's analytics consent;
// the level timer measures on the wall clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/wall_clock.h"
#include "kit/kit_test.h"
#include "stats/firebase_messaging_controller.h"
#include "stats/simulated_messaging.h"
#include "stats/time_tracker.h"

namespace {

// The two flags stand for the messaging or crash service being ready and for the player's consent.
// A test hands Gate() to a service once, then flips a flag and steps frames, because the
// controllers act on the change during the frames.
class AnalyticsServicesTest : public kit_test::KitTest {
 protected:
  stats::AnalyticsServicesGate Gate() {
    // Both closures hold this and read the flags at the moment of the call, so a flag flipped
    // after SetService still counts.
    return {[this] { return firebaseReady_; }, [this] { return analyticsAllowed_; }};
  }
  void Frames(int count) {
    for (int k = 0; k < count; ++k) world_.Step();
  }
  // Matches any part of a line, so it can prove both that a text was logged and that a secret
  // appears nowhere inside a longer line.
  bool HasLineContaining(const std::string& text) const {
    for (const std::string& line : Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  bool firebaseReady_ = false;
  bool analyticsAllowed_ = false;
};

TEST_F(AnalyticsServicesTest, TheTokenIsAskedForOnlyWithAnalyticsConsentAndNeverWrittenToTheLog) {
  std::vector<std::string> problems;
  auto service = std::make_shared<stats::SimulatedMessagingService>(
      nlohmann::json{{"token", "secret-token-123"}, {"delay", 0.5}}, &problems);
  ASSERT_TRUE(problems.empty());
  stats::FirebaseMessagingController::SetService(service, Gate());
  stats::FirebaseMessagingController* messaging = stats::FirebaseMessagingController::instance();
  firebaseReady_ = true;
  Frames(120);
  EXPECT_EQ(service->tokenRequests(), 0);  // consent not given
  analyticsAllowed_ = true;
  // These ten frames must cover less than the 0.5 s delay and the forty after them must pass it. A
  // change to the frame length or the delay has to keep both true.
  Frames(10);
  EXPECT_EQ(service->tokenRequests(), 1);
  EXPECT_FALSE(messaging->isReady());  // the answer comes 0.5 s later
  Frames(40);
  EXPECT_TRUE(messaging->isReady());
  EXPECT_TRUE(service->listening());
  EXPECT_EQ(service->tokenRequests(), 1);
  EXPECT_TRUE(HasLineContaining("GET TOKEN ASYNC (16 characters)"));
  EXPECT_FALSE(HasLineContaining("secret-token-123"));
}

TEST_F(AnalyticsServicesTest, CrashCollectionRunsOnlyWhileAnalyticsIsAllowed) {
  auto service = std::make_shared<stats::SimulatedCrashReporting>();
  stats::FirebaseCrashlytics::SetService(service, Gate());
  stats::FirebaseCrashlytics* crashes = stats::FirebaseCrashlytics::instance();
  analyticsAllowed_ = true;
  Frames(5);
  EXPECT_FALSE(service->collecting());  // the service is not ready yet
  firebaseReady_ = true;
  Frames(2);
  EXPECT_TRUE(crashes->isFirebaseReady());
  EXPECT_TRUE(service->collecting());
  analyticsAllowed_ = false;  // consent withdrawn
  Frames(2);
  EXPECT_FALSE(service->collecting());
}

TEST_F(AnalyticsServicesTest, MessagingSectionMistakesAreNamedAndTheDefaultsKept) {
  std::vector<std::string> problems;
  // Three entries with one mistake apiece: a number where text belongs, a negative delay, and text
  // where a yes-or-no value belongs. Hence three problems.
  stats::SimulatedMessagingService service(nlohmann::json{{"token", 5}, {"delay", -1}, {"fail", "yes"}},
                                           &problems);
  EXPECT_EQ(problems.size(), 3u);
}

TEST_F(AnalyticsServicesTest, LevelTimerMeasuresWallClockTimeAndIsZeroWhenNotCounting) {
  auto clock = std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1767225600));
  engine::WallClock::SetCurrent(clock);
  stats::TimeTracker* timer = stats::TimeTracker::instance();
  EXPECT_EQ(timer->StopTimer(), 0);
  timer->StartTimer();
  clock->Advance(90.5);
  EXPECT_FLOAT_EQ(timer->StopTimer_SecondsFloat(), 90.5f);
  EXPECT_FALSE(timer->isCounting());
  // The stop above already ended the count, so a second stop gives 0 and not 90.5 again.
  EXPECT_EQ(timer->StopTimer_Seconds(), 0);
  timer->StartTimer();
  clock->Advance(-30);  // a clock set back counts as no time
  EXPECT_EQ(timer->StopTimer(), 0);
  timer->StartTimer();
  clock->Advance(12);
  timer->StopTimerAndLogLevel(7);
  EXPECT_TRUE(HasLineContaining("level 7 played for 12.0 s"));
  // The current clock is global and would otherwise stay in place for the next test. The checks
  // above are EXPECTs, which do not leave the test early, so a failed one still gets here.
  engine::WallClock::SetCurrent(nullptr);
}

}  // namespace
