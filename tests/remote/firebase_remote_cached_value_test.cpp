// Cached remote values: a run offline reads the value the last run got.
#include "remote/firebase_remote_cached_value.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "remote/remote_keys.h"
#include "remote/remote_test.h"

namespace {

using remote_test::Offline;
using remote_test::Online;

// Checks where a cached remote value gets its answer from: a local override, the fetched value,
// the preference written by an earlier fetch, or the default. Each test starts one or more runs
// through the fixture and reads both the value and its "_cached" preference, so an answer can be
// traced to its source.
class CachedValueTest : public remote_test::RemoteTest {};

TEST_F(CachedValueTest, AnIntKeyKeepsTheFetchedValueForTheNextRunOffline) {
  const std::string cacheKey = "amazon_banner_width_cached";
  const int byDefault = RemoteKeys::Default<int>("amazon_banner_width");
  // A default equal to the fetched 300 would make the checks below pass without a fetch.
  ASSERT_NE(byDefault, 300);
  {
    StartRun(R"({"remoteConfig": {"values": {"amazon_banner_width": "300"}}})", Offline());
    // The block ends this value before the next StartRun replaces the world it was made in.
    FirebaseRemoteCachedValue<int> width("amazon_banner_width", byDefault);
    StepFor(3);
    EXPECT_EQ(width.Value(), byDefault) << "never fetched: the default";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(cacheKey));
  }
  {
    StartRun(R"({"remoteConfig": {"values": {"amazon_banner_width": "300"}}})", Online());
    FirebaseRemoteCachedValue<int> width("amazon_banner_width", byDefault);
    // Value() is not called while stepping, so the preference cannot have been written by a read.
    ASSERT_TRUE(StepUntil([] { return engine::PlayerPrefs::HasKey("amazon_banner_width_cached"); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(cacheKey), 300) << "the update routine caches the new value";
    EXPECT_EQ(width.Value(), 300);
  }
  // Only the preference cache may answer now: the activated values are kept too, so they go.
  std::filesystem::remove(data_ / "remote_config.json");
  {
    StartRun("{}", Offline());
    FirebaseRemoteCachedValue<int> width("amazon_banner_width", byDefault);
    StepFor(3);
    EXPECT_EQ(width.Value(), 300);
    EXPECT_FALSE(width.IsSet());
  }
}

TEST_F(CachedValueTest, TheFirstReadAfterTheUpdateTakesTheFetchedValueAndCachesIt) {
  StartRun(
      R"({"remoteConfig": {"values": {"hint_delay": "2.5", "use_hand_tutorial": "true", "max_placement": "top"}}})",
      Online());
  // The cached 9, the default 5 and the fetched 2.5 all differ, so each reading names its source.
  engine::PlayerPrefs::SetFloat("hint_delay_cached", 9);
  FirebaseRemoteCachedValue<float> delay("hint_delay", 5);
  FirebaseRemoteCachedValue<bool> hand("use_hand_tutorial", false);
  FirebaseRemoteCachedValue<std::string> placement("max_placement", "");
  EXPECT_EQ(delay.Value(), 9) << "before the update: the cached value";
  ASSERT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated));

  EXPECT_EQ(delay.Value(), 2.5f);
  EXPECT_TRUE(delay.IsSet());
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("hint_delay_cached"), 2.5f);
  EXPECT_TRUE(hand.Value());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("use_hand_tutorial_cached"), 1) << "a switch is cached as 1 or 0";
  EXPECT_EQ(placement.Value(), "top");
  EXPECT_EQ(engine::PlayerPrefs::GetString("max_placement_cached"), "top");
}

TEST_F(CachedValueTest, AnOverrideWinsOverTheCacheAndIsNotCached) {
  // NewRun leaves overrides alone, so one set before StartRun holds during the run; the fixture
  // clears them between tests.
  ASSERT_EQ(FirebaseRemoteConfigController::SetLocalOverride("hint_delay", "1"), std::nullopt);
  StartRun(R"({"remoteConfig": {"values": {"hint_delay": "2.5"}}})", Online());
  engine::PlayerPrefs::SetFloat("hint_delay_cached", 9);
  FirebaseRemoteCachedValue<float> delay("hint_delay", 5);
  EXPECT_EQ(delay.Value(), 1);
  ASSERT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated));
  StepFor(1);
  EXPECT_EQ(delay.Value(), 1);
  // Still the 9 written above: neither the override 1 nor the fetched 2.5 has replaced it, even
  // after the update and a further second.
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("hint_delay_cached"), 9);
}

}  // namespace
