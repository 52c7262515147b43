// --set: configuration fields by name and remote values by "remote." key, applied in order.
#include "app/sim/play_settings.h"

#include <gtest/gtest.h>

#include "app/remote_readers.h"
#include "remote/firebase_remote_config_controller.h"

namespace app {
namespace {

// Feeds ApplySettings lists of NAME=VALUE strings and reads the outcome back from a
// game::Configure or through the readers the game uses for remote values. Remote overrides are
// static state of FirebaseRemoteConfigController, shared by the whole process, so the fixture
// clears them on both sides of each test. A nullopt result means that the settings were applied;
// otherwise the result holds a message that says what was wrong.
class PlaySettings : public ::testing::Test {
 protected:
  void SetUp() override { FirebaseRemoteConfigController::ClearLocalOverrides(); }
  void TearDown() override { FirebaseRemoteConfigController::ClearLocalOverrides(); }
};

TEST_F(PlaySettings, AppliesEachSettingInOrder) {
  const struct {
    const char* name;
    std::vector<std::string> settings;
    const char* field;  // a configuration field to read afterwards
    const char* value;
  } cases[] = {
      {"a switch", {"checkSwap=false"}, "checkSwap", "false"},
      {"a time", {"dropTime=0.05"}, "dropTime", "0.05"},
      {"a whole number", {"scoreItem=20"}, "scoreItem", "20"},
      {"a value holding =", {"exitDateTime=a=b"}, "exitDateTime", "a=b"},
      {"the last one wins", {"scoreItem=20", "scoreItem=30"}, "scoreItem", "30"},
      {"a remote value leaves the field alone", {"_hintDelay=4", "remote.hint_delay=3"}, "_hintDelay", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Configure per row keeps one row's values out of the next.
    game::Configure configure;
    EXPECT_EQ(ApplySettings(c.settings, configure), std::nullopt);
    EXPECT_EQ(configure.GetByName(c.field), c.value);
  }
}

TEST_F(PlaySettings, RemoteValuesReachTheGamesReaders) {
  // The readers take no Configure argument, so the test changes the shared instance and resets it
  // before and after.
  game::Configure& configure = game::Configure::instance();
  configure.Reset();
  // The readers are fetched once, before any setting, and must still show later changes: hintDelay
  // goes from 5 to 4 to 2.5.
  game::LevelLoaderRemote switches = RemoteLevelSwitches();
  std::function<float()> hintDelay = OverriddenHintDelay();
  EXPECT_FALSE(switches.rotateLevels());
  EXPECT_FALSE(switches.level1MoreMoves());
  EXPECT_EQ(hintDelay(), 5.0f) << "the configuration's delay is the default";

  ASSERT_EQ(ApplySettings({"_hintDelay=4"}, configure), std::nullopt);
  EXPECT_EQ(hintDelay(), 4.0f);
  // An override wins over the field, 1 counts as true, and the comma in 2,5 is read as a decimal
  // point.
  ASSERT_EQ(
      ApplySettings({"remote.rotate_levels=true", "remote.level_1_more_moves=1", "remote.hint_delay=2,5"},
                    configure),
      std::nullopt);
  EXPECT_TRUE(switches.rotateLevels());
  EXPECT_TRUE(switches.level1MoreMoves());
  EXPECT_EQ(hintDelay(), 2.5f);
  configure.Reset();
}

TEST_F(PlaySettings, RefusesABadSettingAndSaysWhy) {
  const struct {
    const char* setting;
    std::vector<const char*> mentions;
  } cases[] = {
      {"checkSwap", {"NAME=VALUE", "checkSwap"}},
      {"=3", {"NAME=VALUE"}},
      {"noSuchField=1", {"noSuchField"}},
      {"checkSwap=maybe", {"checkSwap", "maybe"}},
      {"scoreItem=-5", {"scoreItem"}},
      {"remote.no_such_key=1", {"no_such_key", "hint_delay", "rotate_levels"}},
      {"remote.rotate_levels=often", {"rotate_levels", "often", "true or false"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    game::Configure configure;
    std::optional<std::string> problem = ApplySettings({c.setting}, configure);
    ASSERT_TRUE(problem.has_value());
    for (const char* word : c.mentions) EXPECT_NE(problem->find(word), std::string::npos) << *problem;
    // A refused rotate_levels=often must leave no override behind, not even a false one.
    EXPECT_FALSE(FirebaseRemoteConfigController::HasLocalOverride("rotate_levels"));
  }
}

}  // namespace
}  // namespace app
