/*
 * Checks the typed layer over the engine's preference store and the cached variant on top of it.
 * Tests write through one layer and read through the other, which pins the key prefix and the
 * stored text as well as the value. Malformed content is placed directly in the store, since the
 * typed setters would not produce it. The cache and the wall clock are shared by the whole
 * process, so the fixture resets them.
 */
#include "kit/prefs/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "kit/kit_test.h"
#include "kit/prefs/player_prefs_manager_cached.h"

namespace {

using engine::PlayerPrefs;
using NimboKit::BigInteger;

class PlayerPrefsManagerTest : public kit_test::KitTest {
 protected:
  PlayerPrefsManagerTest() { PlayerPrefsManagerCached::ClearCache(); }
  ~PlayerPrefsManagerTest() override {
    PlayerPrefsManagerCached::ClearCache();
    // Takes out the simulated clock that the date test installs.
    engine::WallClock::SetCurrent(nullptr);
  }
};

TEST_F(PlayerPrefsManagerTest, ValuesLieUnderTwoUnderscoresAndTheKey) {
  PlayerPrefsManager::SetInt("level", 7);
  PlayerPrefsManager::SetString("name", "Ada");
  PlayerPrefsManager::SetFloat("volume", 0.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("__level"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("__name"), "Ada");
  EXPECT_EQ(PlayerPrefs::GetFloat("__volume"), 0.25f);
  // The bare key must stay unused, so the game's direct preferences and these cannot collide.
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_EQ(PlayerPrefsManager::GetInt("level"), 7);
  EXPECT_TRUE(PlayerPrefsManager::HasKey("level"));
  PlayerPrefsManager::DeleteKey("level");
  EXPECT_FALSE(PlayerPrefs::HasKey("__level"));
  EXPECT_EQ(PlayerPrefsManager::GetInt("level", -1), -1);
}

TEST_F(PlayerPrefsManagerTest, BoolIsTrueOnlyForAStoredOne) {
  struct Case {
    int stored;
    bool expected;
  };
  // The default passed below is true, so false for 2 and -1 shows that an odd stored value is read
  // as false and does not fall back.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    PlayerPrefs::SetInt("__flag", c.stored);
    EXPECT_EQ(PlayerPrefsManager::GetBool("flag", true), c.expected) << c.stored;
  }
  EXPECT_TRUE(PlayerPrefsManager::GetBool("absent", true));
  PlayerPrefsManager::SetBool("on", true);
  EXPECT_EQ(PlayerPrefs::GetInt("__on"), 1);
}

TEST_F(PlayerPrefsManagerTest, BigIntegerKeepsTheDigitsBeforeTheFirstSeparator) {
  struct Case {
    std::string stored;
    std::string expected;
  };
  // The text is cut at the first "." or ",", and what is left must be an integer. "-7.9" gives -7
  // with no rounding, and "1,5E+20" gives 1 because its exponent is cut off too.
  const std::vector<Case> cases = {
      {"12.7", "12"},
      {"1,5E+20", "1"},
      {"-7.9", "-7"},
      {"42", "42"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {" 8 ", "8"},
      {"1e20", "5"},  // no separator, not an integer: the default
      {"abc", "5"},
      {"", "5"},
      {".5", "5"},  // nothing before the separator
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString("__big", c.stored);
    EXPECT_EQ(PlayerPrefsManager::GetBigInteger("big", 5).ToString(), c.expected) << '"' << c.stored << '"';
  }
  EXPECT_EQ(PlayerPrefsManager::GetBigInteger("absent"), BigInteger(0));
  EXPECT_EQ(PlayerPrefsManager::GetBigInteger("absent", -3), BigInteger(-3));
}

TEST_F(PlayerPrefsManagerTest, DoublesAndBigIntegersReadBackWhatWasWritten) {
  // Compared for exact equality, so the stored text must carry enough digits for very small and
  // very large values. The default of -1 is not in the list, so a failed read cannot pass for a
  // success.
  for (double value : {0.0, 0.1, -2.5, 1e-300, 1e300, 123456789.125, 1e20}) {
    PlayerPrefsManager::SetDouble("d", value);
    EXPECT_EQ(PlayerPrefsManager::GetDouble("d", -1), value) << PlayerPrefs::GetString("__d");
  }
  // Written without an exponent, so a large whole number reads back as a big integer.
  PlayerPrefsManager::SetBigInteger("big", 1e20);
  EXPECT_EQ(PlayerPrefsManager::GetBigInteger("big").ToString(), "100000000000000000000");
  // The fraction is lost on the way back: 12.7 reads as 12.
  PlayerPrefsManager::SetBigInteger("big", 12.7);
  EXPECT_EQ(PlayerPrefsManager::GetBigInteger("big"), BigInteger(12));
}

TEST_F(PlayerPrefsManagerTest, DoubleFallsBackToTheDefault) {
  EXPECT_EQ(PlayerPrefsManager::GetDouble("absent", 2.5), 2.5);
  // The whole text must be a number: "1.5x" is not read as 1.5, and a comma is no decimal sign.
  for (const char* bad : {"abc", "1.5x", "", "1,5"}) {
    PlayerPrefs::SetString("__d", bad);
    EXPECT_EQ(PlayerPrefsManager::GetDouble("d", 2.5), 2.5) << bad;
  }
}

TEST_F(PlayerPrefsManagerTest, DateTimeIsItsTickCountUnderTheDateKey) {
  auto clock = std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1'700'000'000));
  // The default is the current time, which can be compared exactly only while the clock stands
  // still.
  engine::WallClock::SetCurrent(clock);
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("when"), clock->UtcNow()) << "never set: the current UTC time";
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("when", engine::DateTime{5}), engine::DateTime{5});

  // An odd count this large does not fit a double exactly, so the ticks must be kept as whole
  // digits.
  engine::DateTime moment{638'000'000'000'000'123};
  PlayerPrefsManager::SetDateTime("when", moment);
  EXPECT_EQ(PlayerPrefs::GetString("__when_dt"), "638000000000000123");
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("when"), moment);

  PlayerPrefs::SetString("__when_dt", "yesterday");
  // Unlike GetDouble, a stored date that cannot be read throws instead of giving the default.
  EXPECT_THROW(PlayerPrefsManager::GetDateTime("when"), std::invalid_argument);
}

TEST_F(PlayerPrefsManagerTest, CachedFlagOutlivesDeleteKey) {
  PlayerPrefsManagerCached::SetBool("seen", true);
  EXPECT_EQ(PlayerPrefs::GetInt("__seen"), 1);
  // Deletes from the store only. HasKey asks the store and says no, while GetBool still answers
  // from the cache; with a default of false, true can come from nowhere else.
  PlayerPrefsManagerCached::DeleteKey("seen");
  EXPECT_FALSE(PlayerPrefsManagerCached::HasKey("seen"));
  EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("seen", false));

  // A flag read from the store is cached as read, so a later store change goes unseen.
  PlayerPrefs::SetInt("__other", 2);
  // The stored 2 reads as false, and that answer is what gets cached, so the 1 written next is not
  // seen.
  EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("other", true));
  PlayerPrefs::SetInt("__other", 1);
  EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("other", true));
  EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("absent", true));
}

}  // namespace
