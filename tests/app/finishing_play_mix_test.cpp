// What the player hears of a finishing play: level 1 won with moves to spare turns the moves
// left into breakers that all explode over the music. The recorded sounds, mixed again through
// the game's mix, would sum past full scale, and the output still never clips.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/bot_swaps.h"
#include "app/kept_objects.h"
#include "app/sim/play_script.h"
#include "app/sim/play_script_runner.h"
#include "app/sim/play_session.h"
#include "app/sim/sim_level.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/recorded_mix.h"
#include "engine/resources.h"
#include "engine/sound_mix.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/enums.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/audio_switches.h"
#include "popups/audio/background_music.h"
#include "support/scratch_folder.h"

namespace app {
namespace {

// Plays the level through the same operations a play script uses, with a backend that only
// records, then renders the recorded timeline to measure its peaks.
TEST(FinishingPlayMix, TheBreakersOfAFinishingPlayNeverClipTheMix) {
  crumblix_test::ScratchFolder folder;
  engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);  // the game's levels, sounds and settings
  engine::DataFolder::SetPath(folder.path());
  engine::PlayerPrefs::LoadFrom(folder.path());
  // Both switches are set explicitly, since the test needs the explosions and the music sounding
  // together.
  engine::PlayerPrefs::SetInt(popups::kSoundOnKey, 1);
  engine::PlayerPrefs::SetInt(popups::kMusicOnKey, 1);
  game::Configure::instance().Reset();
  const SimLevel level{.number = 1, .file = std::nullopt};
  ASSERT_EQ(level.Load(), std::nullopt);
  auto backend = std::make_shared<engine::NullAudioBackend>();
  // The recording backend has to be current before the session and the kept objects exist, so that
  // the timeline holds their sounds from the start.
  engine::AudioBackend::SetCurrent(backend);
  // These times are static and outlive a test in the same process, so they are reset before
  // CreateKeptObjects makes the players.
  popups::AudioManager::_destroyedTime = -1;
  popups::BackgroundMusic::_destroyedTime = -1;
  {
    // The inner scope ends the session before the backend and the data folder are taken away
    // below.
    PlaySession session({.seed = 7});
    CreateKeptObjects();
    ASSERT_TRUE(session.Open(kRestGuardSeconds));
    // The bot's greedy swaps win level 1 with moves to spare.
    engine::Random random(7);
    if (session.board().state == game::GAME_STATE::WAITING_USER_SWAP) {
      PlayOperation skip;
      skip.kind = PlayOperation::Kind::Tutorial;
      skip.press = "skip";
      ASSERT_TRUE(RunPlayOperation(session, skip, {.level = 1, .seed = 7}));
    }
    // The limit of 40 swaps keeps a game that never ends from looping forever; the check on Ended
    // after the loop then fails instead.
    for (int swaps = 0; swaps < 40 && !session.Ended(); ++swaps) {
      // The swaps are searched again on each turn, because the last one changed the board. The
      // pick refers into this list, so the list must live until the operation is filled in.
      std::vector<BotSwap> standing = StandingSwaps(session.board());
      ASSERT_FALSE(standing.empty());
      const BotSwap& pick = ChooseSwap(BotPolicy::Greedy, standing, random);
      PlayOperation swap;
      swap.kind = PlayOperation::Kind::Swap;
      swap.i = pick.i;
      swap.j = pick.j;
      swap.direction = std::string(game::ToName(pick.direction));
      ASSERT_TRUE(RunPlayOperation(session, swap, {.level = 1, .seed = 7}));
    }
    // Lets the session run on after the last swap, before its end is checked and its sounds are
    // counted.
    session.Idle(4);
    ASSERT_TRUE(session.Ended());
    // The win popup's sound, heard exactly once, tells a won game from one that merely ended.
    // Explosions are counted by a part of the clip name, so different breaker sounds all count.
    size_t explosions = 0, wins = 0;
    for (const auto& sound : backend->played()) {
      explosions += sound.clip.find("Explode") != std::string::npos ? 1 : 0;
      wins += sound.clip == popups::AudioManager::Clip("UIPopupWin") ? 1 : 0;
    }
    ASSERT_EQ(wins, 1u) << "the level was won";
    EXPECT_GE(explosions, 3u) << "the moves left exploded as breakers";

    // The raw peak is the sum of the voices and the other peak is the output. If the voices stayed
    // under the ceiling by themselves, the ceiling check would pass without any limiting, and the
    // lower bound keeps a silent output from passing.
    engine::RecordedMix mix = engine::RenderRecorded(backend->timeline());
    EXPECT_GT(mix.rawPeak, 1.0f) << "the voices alone would clip (so this play tests the limiter)";
    EXPECT_LE(mix.peak, engine::SoundMix::kCeiling);
    EXPECT_GT(mix.peak, 0.5f) << "and the play is still heard";
    std::printf("finishing play: %zu explosions, raw peak %.3f, output peak %.3f over %.1f s\n", explosions,
                mix.rawPeak, mix.peak, mix.seconds);
  }
  engine::AudioBackend::SetCurrent(nullptr);
  engine::DataFolder::SetPath({});
}

}  // namespace
}  // namespace app
