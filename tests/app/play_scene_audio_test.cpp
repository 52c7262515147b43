// The game's objects kept across scenes include the sound-effect and music players; a fresh
// install hears the play scene's board and its looping music.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/kept_objects.h"
#include "app/sim/play_script_runner.h"
#include "app/sim/play_session.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "game/board/board_fixture.h"
#include "game/configure.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/background_music.h"
#include "support/scratch_folder.h"

namespace app {
namespace {

// No sound or music switch is set here, so the test passes only if both are on by default.
TEST(PlaySceneAudio, AFreshInstallHearsTheBoardOverThePlayMusic) {
  crumblix_test::ScratchFolder folder;
  engine::DataFolder::SetPath(folder.path());
  engine::PlayerPrefs::LoadFrom(folder.path());
  game::Configure::instance().Reset();
  // The level has to be loaded before the session opens its scene.
  game::testing::LoadBoardLevel(
      game::testing::BoardLevel({"b g o p r", "g o p r b", "o p b g b", "p r b g o", "r b g o p"}));
  auto backend = std::make_shared<engine::NullAudioBackend>();
  engine::AudioBackend::SetCurrent(backend);
  // Static times left by an earlier test in the process are cleared before the players are
  // created.
  popups::AudioManager::_destroyedTime = -1;
  popups::BackgroundMusic::_destroyedTime = -1;
  {
    PlaySession session({.seed = 1});
    CreateKeptObjects();
    ASSERT_TRUE(session.Open(kRestGuardSeconds));
    session.board().PlaySound("SwapAudio");

    // Finds the first record of a clip, or null. The result points into the backend's own list, so
    // nothing more should play while it is in use.
    auto played = [&](const std::string& clip) {
      for (const auto& sound : backend->played()) {
        if (sound.clip == clip) return &sound;
      }
      // The cast gives both returns one type; a bare nullptr would make the lambda's deduced
      // return types conflict.
      return static_cast<const engine::NullAudioBackend::Played*>(nullptr);
    };
    const auto* music = played(popups::kPlayMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 1);
    EXPECT_NE(played(popups::AudioManager::Clip("UIPopupTarget")), nullptr) << "the objectives popup";
    // The board was asked for SwapAudio and the backend must have received the swap clip, which
    // covers the way from the board's name to the recorded sound.
    EXPECT_NE(played(popups::AudioManager::Clip("swap")), nullptr);
  }
  engine::AudioBackend::SetCurrent(nullptr);
  engine::DataFolder::SetPath({});
}

}  // namespace
}  // namespace app
