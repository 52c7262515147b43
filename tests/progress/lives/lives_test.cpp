/*
 * Checks how lives come back with time and how they survive in the preference store. The tests put
 * a state into the shared configuration, let time pass either as a plain number of seconds or by
 * moving the fixture's clock, and compare lives and timer afterwards. Where storage matters they
 * reload the preferences, reset the configuration and call LoadLifeInfo, in that order, so that no
 * value left in memory can pass for a stored one.
 */
#include "progress/lives/lives.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/player_prefs.h"
#include "kit/date_time_text.h"
#include "progress/lives/lives_fixture.h"

namespace progress {
namespace {

struct RecoveryCase {
  const char* what;
  int32_t life;
  float timer;  // seconds left on the timer
  double away;  // seconds
  int32_t lifeAfter;
  float timerAfter;
};

// The time left on the timer is used up first, then each further life takes a whole period of 1800
// seconds. From 2 lives with 120 seconds left, 40 minutes are 2400 seconds: 120 give the third
// life, 1800 the fourth, and the remaining 480 leave 1320, or 22 minutes. The 3.0e9 seconds of one
// case exceed a signed 32-bit integer.
TEST_F(LivesTest, TimeAwayGivesLivesBackOnePeriodApartKeepingTheTimeAlreadyOnTheTimer) {
  const RecoveryCase cases[] = {
      {"part of the timer", 2, 600, 300, 2, 300},
      {"past the timer, within a period", 2, 600, 25 * 60, 3, 15 * 60},
      {"past the timer and a whole period", 2, 120, 40 * 60, 4, 22 * 60},
      {"the time on the timer counts toward a full refill", 2, 120, 64 * 60, 5, 0},
      {"long away", 0, 1800, 3 * 3600, 5, 0},
      {"years away", 0, 1800, 3.0e9, 5, 0},
      {"a timer at 0 starts a fresh period", 3, 0, 10 * 60, 3, 20 * 60},
      {"full lives keep no timer", 5, 900, 60, 5, 0},
      {"a clock that went back counts no time", 2, 600, -3600, 2, 600},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.what);
    configure().life = c.life;
    configure().timer = c.timer;
    CalculateTimer(configure(), c.away);
    EXPECT_EQ(configure().life, c.lifeAfter);
    EXPECT_NEAR(configure().timer, c.timerAfter, 1e-3);
  }
}

// A period of zero is raised to one second, so 2.5 seconds from an empty timer give two lives, 1
// to 3, and leave half a second to wait.
TEST_F(LivesTest, APeriodUnderOneSecondCountsAsOneSecond) {
  configure().lifeRecoveryMinute = 0;
  configure().lifeRecoverySecond = 0;
  EXPECT_EQ(OneLifeRecoveryTime(configure()), 1.0);
  configure().life = 1;
  configure().timer = 0;
  CalculateTimer(configure(), 2.5);
  EXPECT_EQ(configure().life, 3);
  EXPECT_NEAR(configure().timer, 0.5, 1e-6);
}

TEST_F(LivesTest, TheTimerReadsMinutesAndSecondsOrHoursWhenAPeriodIsThatLong) {
  configure().life = 3;
  // 907.1 seconds are rounded up to 908, so the text never shows less than the real wait.
  configure().timer = 15 * 60 + 7.1f;
  EXPECT_EQ(LifeTimerText(configure()), "15:08") << "whole seconds still to wait";
  configure().lifeRecoveryHour = 1;
  configure().timer = 3600 + 62;
  EXPECT_EQ(LifeTimerText(configure()), "01:01:02");
  configure().life = 5;
  EXPECT_EQ(LifeTimerText(configure()), "5/5");
}

// The first case has 3600 seconds: 60 finish the timer and 1800 another period, which makes 4
// lives. The case in another form also names a time one hour back, yet counts nothing because its
// format is not the stored one. Whatever was stored, the call stamps the current instant, so the
// next count starts from a readable time.
TEST_F(LivesTest, CountingFromTheStoredInstantIgnoresUnreadableTimesAndClocksThatWentBack) {
  struct Case {
    const char* what;
    std::string since;
    int32_t lifeAfter;
  };
  engine::DateTime now = kStart;
  const Case cases[] = {
      {"an hour ago", NimboKit::FormatDateTime(now.AddSeconds(-3600)), 4},
      {"never set", "", 2},
      {"the zero instant", NimboKit::FormatDateTime(engine::DateTime{}), 2},
      {"another form", "01/01/2026 11:00:00", 2},
      {"in the future", NimboKit::FormatDateTime(now.AddSeconds(3600)), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    configure().life = 2;
    configure().timer = 60;
    configure().exitDateTime = c.since;
    EXPECT_TRUE(CheckRecoveryTime(configure(), now));
    EXPECT_EQ(configure().life, c.lifeAfter);
    EXPECT_EQ(configure().exitDateTime, NimboKit::FormatDateTime(now));
  }
}

TEST_F(LivesTest, ASpentLifeAndAnAddedOneAreStoredAtOnce) {
  LoadLifeInfo();
  ASSERT_EQ(configure().life, 5);
  ReduceLife();
  EXPECT_EQ(configure().life, 4);
  EXPECT_EQ(configure().timer, 30 * 60) << "the recovery starts when the lives stop being full";

  ReadStoreAgain();  // as a process started after a crash would
  configure().Reset();
  LoadLifeInfo();
  EXPECT_EQ(configure().life, 4);
  EXPECT_EQ(configure().timer, 30 * 60);
  EXPECT_EQ(engine::PlayerPrefs::GetString("string_exit_date_time"), NimboKit::FormatDateTime(kStart));

  AddLife(1);
  ReadStoreAgain();
  configure().Reset();
  LoadLifeInfo();
  EXPECT_EQ(configure().life, 5);
  EXPECT_EQ(configure().timer, 0);
}

TEST_F(LivesTest, AStoreWithoutLivesStartsFull) {
  // Values already in memory must give way too: an empty store means full lives, not the one life
  // set here.
  configure().life = 1;
  configure().timer = 60;
  LoadLifeInfo();
  EXPECT_EQ(configure().life, 5);
  EXPECT_EQ(configure().timer, 0);
}

TEST_F(LivesTest, StoredValuesOutOfRangeAreBroughtIntoRange) {
  engine::PlayerPrefs::SetInt("string_life", 99);
  engine::PlayerPrefs::SetFloat("string_timer", -5);
  LoadLifeInfo();
  EXPECT_EQ(configure().life, 5);
  EXPECT_EQ(configure().timer, 0);
  engine::PlayerPrefs::SetInt("string_life", -3);
  LoadLifeInfo();
  EXPECT_EQ(configure().life, 0);
}

TEST_F(LivesTest, ALevelPlayedCountsTowardTheTimerFromTheMomentTheLifeWasSpent) {
  LoadLifeInfo();
  ReduceLife();  // on the map, at 12:00
  Minutes(10);   // the level takes ten minutes
  AddLife(1);    // won: the life comes back
  EXPECT_EQ(configure().life, 5);
  ReduceLife();    // the next level at 12:10
  Minutes(20);     // lost after twenty minutes
  // This save at 12:30 must not restart the count. From 12:10 to 12:45 are 35 minutes, enough for
  // a 30-minute period; counted from the save there would be 15, and the life would still be
  // missing.
  SaveLifeInfo();  // the game closes in the play scene
  ReadStoreAgain();
  configure().Reset();
  LoadLifeInfo();
  Minutes(15);  // and opens again at 12:45
  CheckRecoveryTime(configure(), clock_->UtcNow());
  EXPECT_EQ(configure().life, 5) << "the period begun at 12:10 ended at 12:40";
}

}  // namespace
}  // namespace progress
