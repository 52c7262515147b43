// --set: configuration fields by name and remote values by "remote." key, applied in order.
#include "app/sim/play_settings.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(PlaySettings, AppliesEachSettingInOrder) {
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
      {"the remote hint delay", {"remote.hint_delay=3"}, "_hintDelay", "3"},
      {"the field after the remote value", {"remote.hint_delay=3", "_hintDelay=4"}, "_hintDelay", "4"},
      {"the remote value after the field", {"_hintDelay=4", "remote.hint_delay=3"}, "_hintDelay", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::Configure configure;
    SimRemoteValues remote;
    EXPECT_EQ(ApplySettings(c.settings, configure, remote), std::nullopt);
    EXPECT_EQ(configure.GetByName(c.field), c.value);
  }
}

TEST(PlaySettings, RemoteSwitchesReachTheLevelLoader) {
  game::Configure configure;
  SimRemoteValues remote;
  game::LevelLoaderRemote switches = remote.LevelLoaderSwitches();
  EXPECT_FALSE(switches.rotateLevels());
  EXPECT_FALSE(switches.level1MoreMoves());
  ASSERT_EQ(ApplySettings({"remote.rotate_levels=true", "remote.level_1_more_moves=1"}, configure, remote),
            std::nullopt);
  EXPECT_TRUE(switches.rotateLevels());
  EXPECT_TRUE(switches.level1MoreMoves());
}

TEST(PlaySettings, RefusesABadSettingAndSaysWhy) {
  const struct {
    const char* setting;
    std::vector<const char*> mentions;
  } cases[] = {
      {"checkSwap", {"NAME=VALUE", "checkSwap"}},
      {"=3", {"NAME=VALUE"}},
      {"noSuchField=1", {"noSuchField"}},
      {"checkSwap=maybe", {"checkSwap", "maybe"}},
      {"scoreItem=-5", {"scoreItem"}},
      {"remote.no_such_key=1", {"no_such_key", "hint_delay, level_1_more_moves, rotate_levels"}},
      {"remote.rotate_levels=often", {"rotate_levels", "often"}},
      {"remote.hint_delay=-1", {"hint_delay"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    game::Configure configure;
    SimRemoteValues remote;
    std::optional<std::string> problem = ApplySettings({c.setting}, configure, remote);
    ASSERT_TRUE(problem.has_value());
    for (const char* word : c.mentions) EXPECT_NE(problem->find(word), std::string::npos) << *problem;
    EXPECT_FALSE(remote.Flag("rotate_levels"));
    EXPECT_EQ(remote.Number("hint_delay"), 5.0f);
  }
}

}  // namespace
}  // namespace app
