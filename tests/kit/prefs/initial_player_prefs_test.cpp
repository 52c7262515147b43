/*
 * Checks the component that fills in audio settings on a first run and logs one delayed line per
 * run. The once-per-run flag is static, so the fixture clears it before each test.
 */
#include "kit/prefs/initial_player_prefs.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "kit/kit_test.h"

namespace {

using engine::PlayerPrefs;

class InitialPlayerPrefsTest : public kit_test::KitTest {
 protected:
  InitialPlayerPrefsTest() { InitialPlayerPrefs::HasShown = false; }
};

TEST_F(InitialPlayerPrefsTest, FirstRunSwitchesAudioOnAndKeepsStoredChoices) {
  // A choice stored before the component starts must survive, while the unset music key gets 1.
  PlayerPrefs::SetInt("sound_on", 0);
  engine::GameObject::Create("prefs")->AddComponent<InitialPlayerPrefs>();
  EXPECT_EQ(PlayerPrefs::GetInt("music_on", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("sound_on", -1), 0);
}

TEST_F(InitialPlayerPrefsTest, ShowSubIsLoggedTwoSecondsAfterTheFirstStartOfTheRunOnly) {
  engine::GameObject::Create("a")->AddComponent<InitialPlayerPrefs>();
  world_.StepFrames(60);  // started in frame 1, so due at frame 121
  EXPECT_EQ(CountLines("ShowSub"), 0u);
  engine::GameObject::Create("b")->AddComponent<InitialPlayerPrefs>();
  // This ends at frame 160, past the first component's due frame 121.
  world_.StepFrames(100);
  EXPECT_EQ(CountLines("ShowSub"), 1u);
}

}  // namespace
