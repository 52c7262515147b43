// Sessions: the install keys written once, a session ended by each pause that no ad caused
// with its summary, per-session ad counters reset at each start.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/adnetworks_settings.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/wall_clock.h"
#include "kit/kit_test.h"
#include "stats/session_end_stats.h"

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

// Plays a session's surroundings: a clock moved by hand, ad units whose counters the tests set
// directly, a stored callback that announces a pause for an ad, and a list that collects the
// summaries.
class SessionEndStatsTest : public kit_test::KitTest {
 protected:
  SessionEndStatsTest()
      : clock_(std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(kStart))) {
    engine::WallClock::SetCurrent(clock_);
    engine::Application::SetIdentity("com.crumblix.game", "1.0.0");
  }
  ~SessionEndStatsTest() override {
    // Clock and identity are global, so they are put back for the tests that follow, including the
    // version that one test raises to 1.1.0.
    engine::WallClock::SetCurrent(nullptr);
    engine::Application::SetIdentity("com.crumblix.game", "1.0.0");
  }

  stats::SessionEndStats& Make() {
    stats::SessionEnvironment environment;
    environment.activeAdUnits = [this] { return &units_; };
    environment.subscribePauseForAds = [this](std::function<void()> onPause) {
      // Keeps the callback so that a test can call it just as an ad about to cover the game would.
      pauseForAds_ = std::move(onPause);
      return true;
    };
    environment.onSummary = [this](const stats::SessionEntries& entries) {
      // Copied into a map so that tests can look entries up by name. A name written twice would
      // count once in its size.
      summaries_.emplace_back(entries.begin(), entries.end());
    };
    stats::SessionEndStats::SetEnvironment(environment);
    stats::SessionEndStats* sessions = stats::SessionEndStats::instance();
    EXPECT_NE(sessions, nullptr);
    world_.Step();  // Start
    return *sessions;
  }
  // The clock moves between the pause and the resume, so the time away lies outside both the
  // session that ended and the one that starts.
  void Away(double seconds) {
    world_.SendApplicationPause(true);
    clock_->Advance(seconds);
    world_.SendApplicationPause(false);
  }

  std::shared_ptr<engine::SimulatedWallClock> clock_;
  AdsSettings units_;
  std::function<void()> pauseForAds_;
  std::vector<std::map<std::string, std::string>> summaries_;
};

TEST(FileTimeText, IsTicksSince1601AndReadsBack) {
  // File times count steps of 100 ns. From 1601 to 1970 there are 11644473600 s, and times
  // 10000000 that gives the text expected here.
  EXPECT_EQ(stats::ToFileTimeText(engine::DateTime::FromUnixSeconds(0)), "116444736000000000");
  EXPECT_EQ(stats::FromFileTimeText("116444736000000000")->ToUnixSeconds(), 0);
  // Empty text, a sign, a trailing letter, a number too large for 64 bits and a leading space: the
  // text must be digits throughout and in range.
  for (const char* bad : {"", "-5", "12x", "99999999999999999999", " 1"})
    EXPECT_FALSE(stats::FromFileTimeText(bad).has_value()) << bad;
}

TEST_F(SessionEndStatsTest, FirstStartWritesTheInstallKeysAndAnUpdateKeepsTheFirstVersion) {
  stats::SessionEndStats& first = Make();
  EXPECT_EQ(engine::PlayerPrefs::GetString("bundleVerInst"), "1.0.0");
  EXPECT_EQ(stats::FromFileTimeText(engine::PlayerPrefs::GetString("dateInstall"))->ToUnixSeconds(), kStart);
  std::string written = engine::PlayerPrefs::GetString("dateInstall");

  // Saved at once: a later run on the same folder (a new version, a day later) keeps both.
  engine::GameObject::Destroy(first.gameObject());
  world_.Step();
  world_.Step();  // a new one may be made once the frame of the destruction is over
  engine::PlayerPrefs::LoadFrom(data_.path());
  engine::Application::SetIdentity("com.crumblix.game", "1.1.0");
  // A day passes so that an install date written anew would differ from the one kept in written.
  clock_->Advance(86400);
  stats::SessionEndStats& sessions = Make();
  EXPECT_EQ(sessions.versionOnInstall(), "1.0.0");
  EXPECT_EQ(engine::PlayerPrefs::GetString("dateInstall"), written);
  Away(5);
  ASSERT_EQ(summaries_.size(), 1u);
  EXPECT_EQ(summaries_[0]["versionAtInstall"], "1.0.0");
  EXPECT_EQ(summaries_[0]["versionCurrent"], "1.1.0");
  EXPECT_EQ(summaries_[0]["DateTimeUtcInstall"], std::to_string(kStart));
}

TEST_F(SessionEndStatsTest, EachPauseEndsTheSessionWithItsSummaryAndTheReturnStartsANewOne) {
  stats::SessionEndStats& sessions = Make();
  units_._interstitialUnits._adUnit->counterShow = 2;
  units_._rewardedVideoUnits._adUnit->counterShow = 1;
  units_._rewardedVideoUnits._adUnit->counterReward = 1;
  units_._bannerUnits._adUnit->counterClick = 3;
  clock_->Advance(42);
  Away(600);
  ASSERT_EQ(summaries_.size(), 1u);
  std::map<std::string, std::string> summary = summaries_[0];
  // The size is checked before the lookups because operator[] on a map adds a missing name with
  // empty text, which would change the count.
  EXPECT_EQ(summary.size(), 12u);
  EXPECT_EQ(summary["sessionLength"], "42");
  // The stamp is the moment of the pause, 42 s after the start. The 600 s away appear neither here
  // nor in sessionLength.
  EXPECT_EQ(summary["DateTimeUtcNow"], std::to_string(kStart + 42));
  EXPECT_EQ(summary["interstitial_shows"], "2");
  EXPECT_EQ(summary["rewarded_shows"], "1");
  EXPECT_EQ(summary["rewarded_rewards"], "1");
  EXPECT_EQ(summary["banner_clicks"], "3");
  // A counter that was not touched is still reported, as "0".
  EXPECT_EQ(summary["banner_shows"], "0");
  // The return started a new session with fresh counters.
  EXPECT_EQ(sessions.sessionsStarted(), 2);
  EXPECT_EQ(units_._interstitialUnits._adUnit->counterShow, 0);
  EXPECT_EQ(units_._rewardedVideoUnits._adUnit->counterReward, 0);
  clock_->Advance(7);
  Away(1);
  ASSERT_EQ(summaries_.size(), 2u);
  // The second session began on the return, at 642 s, and ended at 649 s, so its length is 7.
  EXPECT_EQ(summaries_[1]["sessionLength"], "7");
  EXPECT_EQ(summaries_[1]["interstitial_shows"], "0");
}

TEST_F(SessionEndStatsTest, APauseForAnAdKeepsTheSessionAndItsCountersAndTheReturnClearsTheFlag) {
  stats::SessionEndStats& sessions = Make();
  ASSERT_TRUE(pauseForAds_);
  units_._interstitialUnits._adUnit->counterShow = 1;
  // Announces the ad before the engine pauses. The flag has to be up by the time the pause
  // arrives, or the session would end.
  pauseForAds_();
  EXPECT_TRUE(sessions.isPauseForAds());
  Away(30);
  EXPECT_TRUE(summaries_.empty());
  EXPECT_FALSE(sessions.isPauseForAds());
  EXPECT_EQ(sessions.sessionsStarted(), 1);
  EXPECT_EQ(units_._interstitialUnits._adUnit->counterShow, 1);
  Away(30);  // the next pause is the player's own
  EXPECT_EQ(summaries_.size(), 1u);
}

TEST_F(SessionEndStatsTest, WithStatsSwitchedOffOrFollowingFocusNoPauseWritesASummary) {
  stats::SessionEndStats& sessions = Make();
  sessions.isSendStats = false;
  Away(5);
  EXPECT_TRUE(summaries_.empty());
  sessions.isSendStats = true;
  // Stats are on again here, so the missing summary comes from the focus setting alone: pauses no
  // longer end the session, and the loss of focus below does.
  sessions.isTriggerByFocus = true;
  Away(5);
  EXPECT_TRUE(summaries_.empty());
  world_.SendApplicationFocus(false);
  EXPECT_EQ(summaries_.size(), 1u);
}

TEST_F(SessionEndStatsTest, NamesAreAllowedOncePerSession) {
  stats::SessionEndStats& sessions = Make();
  EXPECT_TRUE(sessions.IsOnePerSessionAllowed("bonus"));
  // Marks the name as used for this session. The list of used names is emptied when the next
  // session starts, which Away brings about.
  sessions.OncePerSessionDo("bonus");
  EXPECT_FALSE(sessions.IsOnePerSessionAllowed("bonus"));
  int resets = 0;
  sessions.onSessionReset.Add([&] { ++resets; });
  Away(1);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(sessions.IsOnePerSessionAllowed("bonus"));
}

}  // namespace
