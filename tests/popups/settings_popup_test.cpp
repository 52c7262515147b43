/*
 * Drives the settings popup of a play scene through its buttons and the back key. The fixture
 * attaches the popups and the settings button to each board it starts; a test then clicks, steps a
 * frame and asks Open() for the popup. Board state decides whether the popup may open, and the
 * popup changes that state while it is up. Replay and quit go on to the map scene through a
 * transition, and the sound and music switches write to stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/scene_manager.h"
#include "game/turn/turn_fixture.h"
#include "popups/audio/audio_switches.h"
#include "popups/play_scene_popups.h"
#include "popups/popup.h"
#include "popups/settings_popups.h"
#include "popups/transition.h"
#include "popups/ui_settings.h"

namespace game::testing {
namespace {

class SettingsPopupTest : public TurnTest {
 protected:
  SettingsPopupTest() {
    // Preferences come from the scratch folder, so the switches do not touch real ones.
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::Input::Reset();
    // The map needs no content, because the tests ask just for the name of the active scene.
    engine::SceneManager::RegisterScene("MapScene", [] { engine::GameObject::Create("Map Stand-in"); });
    // Stored now and run later with the board that Start() builds, so it must be set before
    // Start() is called.
    beforeStart_ = [this](Board& board) {
      popups::AttachPlayScenePopups(board);
      popups::AddSettingsButton(board, hud_.canvas->transform());
    };
  }
  ~SettingsPopupTest() override { engine::Input::Reset(); }

  Board& Start() {
    BoardLevel setup{kTwoMoves};
    // The replay test expects this same number in autoPopup.
    setup.level = 12;
    return StartTurnBoard(setup);
  }
  // Start() must have run, since the button is looked up and dereferenced without a check.
  popups::UISettings& PauseButton() {
    return *engine::GameObject::Find("SettingsButton")->GetComponent<popups::UISettings>();
  }
  // Gives null for a popup that is already closing, because its object stays in the scene for a
  // while after the close.
  static popups::UISettingsPopup* Open() {
    engine::GameObject* popup = engine::GameObject::Find("SettingsPopup(Clone)");
    auto* settings = popup ? popup->GetComponent<popups::UISettingsPopup>() : nullptr;
    return settings && !popup->GetComponent<popups::Popup>()->isClosing() ? settings : nullptr;
  }
  // A failed assertion here leaves just this helper; the calling test goes on.
  static void Click(engine::Component& popup, const char* name) {
    engine::Transform* button = popup.transform().Find(name);
    ASSERT_NE(button, nullptr) << name;
    button->gameObject()->GetComponent<engine::Button>()->Click();
  }
};

TEST_F(SettingsPopupTest, TheSettingsOpenOnlyWhileTheBoardWaitsAndHoldItMeanwhile) {
  Board& board = Start();
  board.state = GAME_STATE::DESTROYING_ITEMS;
  PauseButton().SettingsClick();
  Step();
  EXPECT_EQ(Open(), nullptr) << "not while pieces are falling";
  board.state = GAME_STATE::WAITING_USER_SWAP;
  PauseButton().SettingsClick();
  Step();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(board.state, GAME_STATE::OPENING_POPUP);
  Click(*Open(), "ResumeButton");
  // No frame is stepped after the click, so the board must be released by the click itself.
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(SettingsPopupTest, TheBackKeyOpensAndClosesTheSettings) {
  Board& board = Start();
  engine::Input::QueueBack();
  Step(2);
  ASSERT_NE(Open(), nullptr);
  engine::Input::QueueBack();
  Step(2);
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
}

TEST_F(SettingsPopupTest, ReplayAndQuitLeadToTheMapWhichOpensTheLevelAgainOnlyForAReplay) {
  for (const char* button : {"ReplayButton", "QuitButton"}) {
    SCOPED_TRACE(button);
    NewWorld();
    // Without the reset, the 12 left by the replay round would still be there when the quit round
    // expects 0.
    Configure::instance().Reset();
    Start();
    PauseButton().SettingsClick();
    Step();
    ASSERT_NE(Open(), nullptr);
    Click(*Open(), button);
    EXPECT_TRUE(popups::Transition::IsRunning());
    EXPECT_EQ(Configure::instance().autoPopup, std::string(button) == "ReplayButton" ? 12 : 0);
    Step(90);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "MapScene");
  }
}

TEST_F(SettingsPopupTest, TheSwitchesFlipTheStoredSoundAndMusic) {
  // Both start switched on, so that the first click has to turn each one off.
  engine::PlayerPrefs::SetInt("sound_on", 1);
  engine::PlayerPrefs::SetInt("music_on", 1);
  Start();
  PauseButton().SettingsClick();
  Step();
  ASSERT_TRUE(popups::IsSoundOn());
  Click(*Open(), "SoundButton");
  EXPECT_FALSE(popups::IsSoundOn());
  Click(*Open(), "MusicButton");
  EXPECT_FALSE(popups::IsMusicOn());
  // A second click shows that the switch works in both directions.
  Click(*Open(), "MusicButton");
  EXPECT_TRUE(popups::IsMusicOn());
}

}  // namespace
}  // namespace game::testing
