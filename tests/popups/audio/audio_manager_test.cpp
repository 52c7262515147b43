/*
 * Checks which clip each sound cue plays, how often it may repeat and when it must stay silent.
 * The tests trigger sounds by name through PlayCue or by calling a cue's method, then count the
 * clips recorded by the fixture's backend. A table pairs cues with their clips and marks the
 * throttled ones, and two tests walk through it. Recorded plays add up, so the backend is cleared
 * before each new count. Waiting means stepping frames of the fixture's world, which is how a
 * throttling delay runs out.
 */
#include "popups/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "popups/audio/audio_fixture.h"

namespace popups {
namespace {

// One row of the table. Cue and file names need not match: "ClickAudio" and "ButtonClickAudio"
// both play "buttonClick", and "PopupWinAudio" plays "UIPopupWin".
struct CueCase {
  std::string_view cue;
  std::string_view file;  // under resources/Sounds
  // True if repeats of the cue within the manager's delay are dropped; false if every call sounds.
  bool throttled;
};

// Every operation the game plays and the clip it must sound.
constexpr CueCase kCues[] = {
    {"SwapAudio", "swap", false},
    {"SwapBackAudio", "swapBack", false},
    {"CookieCrushAudio", "cookieCrush", true},
    {"BombBreakerAudio", "bomb", true},
    {"BombExplodeAudio", "bombExplode", true},
    {"ColRowBreakerAudio", "colRowBreaker", true},
    {"ColRowBreakerExplodeAudio", "colRowBreakerExplode", true},
    {"RainbowAudio", "rainbow", true},
    {"RainbowExplodeAudio", "rainbowExplode", true},
    {"DropAudio", "drop", true},
    {"WaffleExplodeAudio", "waffleExplode", true},
    {"CollectTargetAudio", "collectTarget", false},
    {"CageExplodeAudio", "cageExplode", true},
    {"GingerbreadExplodeAudio", "gingerbreadExplode", false},
    {"GingerbreadAudio", "gingerbread", false},
    {"MarshmallowExplodeAudio", "marshmallowExplode", true},
    {"ChocolateExplodeAudio", "chocolateExplode", true},
    {"CollectibleExplodeAudio", "collectibleExplode", false},
    {"RockCandyExplodeAudio", "rockCandyExplode", true},
    {"ButtonClickAudio", "buttonClick", false},
    {"ClickAudio", "buttonClick", false},
    {"PopupTargetAudio", "UIPopupTarget", false},
    {"PopupCompletedAudio", "UIPopupCompleted", false},
    {"PopupWinAudio", "UIPopupWin", false},
    {"PopupLoseAudio", "UIPopupLose", false},
    {"CoinPayAudio", "coinPay", false},
    {"CoinAddAudio", "coinAdd", false},
    {"PopupLevelSkippedAudio", "UIPopupLevelSkipped", false},
    {"PopupNoMatchesAudio", "UIPopupNoMatches", false},
    {"SingleBoosterAudio", "singleBooster", false},
    {"RowBoosterAudio", "rowBooster", false},
    {"ColumnBoosterAudio", "columnBooster", false},
    {"RainbowBoosterAudio", "rainbowBooster", false},
    {"OvenBoosterAudio", "ovenBooster", false},
    {"amazingAudio", "amazing", false},
    {"exellentAudio", "exellent", false},
    {"greatAudio", "great", false},
    {"Star1Audio", "star1", false},
    {"Star2Audio", "star2", false},
    {"Star3Audio", "star3", false},
};

class AudioManagerTest : public AudioTest {};

TEST_F(AudioManagerTest, EachCuePlaysItsClipAndThrottledOnesStaySilentForTheDelay) {
  for (const CueCase& each : kCues) {
    SCOPED_TRACE(std::string(each.cue));
    std::string clip = AudioManager::Clip(each.file);
    backend_->Clear();
    // A throttled repeat still returns true: the result says that the cue is known, not that it
    // was heard.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(audio().PlayCue(each.cue));  // one frame, one cascade
    EXPECT_EQ(TimesPlayed(clip), each.throttled ? 1u : 5u);
    EXPECT_EQ(backend_->played().size(), TimesPlayed(clip)) << "and nothing else";
    // Only 0.6 of the delay has passed, so a throttled cue stays at 1 play while an unthrottled
    // one goes from 5 to 6.
    Seconds(audio().delay * 0.6f);
    audio().PlayCue(each.cue);
    EXPECT_EQ(TimesPlayed(clip), each.throttled ? 1u : 6u) << "still within the delay";
    // Now 1.2 delays have passed since the first play but only 0.6 since the dropped attempt.
    // Expecting a second play therefore also shows that a dropped call does not start the delay
    // afresh.
    Seconds(audio().delay * 0.6f);
    audio().PlayCue(each.cue);
    EXPECT_EQ(TimesPlayed(clip), each.throttled ? 2u : 7u) << "the delay is over";
    // Lets the delay of the last play run out, so that nothing carries over into the next cue.
    Seconds(audio().delay * 1.2f);
  }
}

TEST_F(AudioManagerTest, FiveCrushesInOneFramePlayOnceAndASixthALittleLaterPlaysAgain) {
  for (int match = 0; match < 5; ++match) audio().CookieCrushAudio();
  EXPECT_EQ(TimesPlayed(audio().cookieCrush), 1u);
  // The wait is about 21 frames and has to be longer than the manager's delay, or the sixth call
  // would be dropped as well.
  Seconds(0.35f);
  audio().CookieCrushAudio();
  EXPECT_EQ(TimesPlayed(audio().cookieCrush), 2u);
}

TEST_F(AudioManagerTest, ClipFieldNamesPlayTheirClipUnthrottled) {
  // Each entry gives a field's name and a pointer to its clip, and the same name must also lead to
  // the clip's file. Both plays fall in one frame, so a throttled name would count 1 instead of 2.
  for (auto [name, clip] : audio().ClipFields()) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(*clip, AudioManager::Clip(name));
    backend_->Clear();
    EXPECT_TRUE(audio().PlayCue(name));
    EXPECT_TRUE(audio().PlayCue(name));
    EXPECT_EQ(TimesPlayed(*clip), 2u);
  }
}

TEST_F(AudioManagerTest, AnUnknownCueIsReportedOnceAndPlaysNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(audio().PlayCue("NoSuchAudio"));
  EXPECT_FALSE(audio().PlayCue("NoSuchAudio"));
  EXPECT_TRUE(backend_->played().empty());
  size_t reports = 0;
  // Both calls return false, but only the first may write a line, so a cue repeated in play does
  // not flood the log.
  for (const auto& line : log.lines()) reports += line.text.find("NoSuchAudio") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1u);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffNoEffectPlaysButTheMusicDoes) {
  // Sound counts as on only for a stored 1, so 2 must silence the effects just as 0 does.
  for (int stored : {0, 2}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetInt(kSoundOnKey, stored);
    backend_->Clear();
    for (const CueCase& each : kCues) audio().PlayCue(each.cue);
    EXPECT_TRUE(backend_->played().empty());
  }
  music().PlayTrack(kPlayMusic);
  // The effects left nothing in the record, so the music track is its single entry, at full volume
  // although the sound switch is off.
  ASSERT_EQ(backend_->played().size(), 1u);
  EXPECT_EQ(backend_->played()[0].clip, kPlayMusic);
  EXPECT_EQ(backend_->played()[0].volume, 1);
}

TEST_F(AudioManagerTest, ASecondAudioManagerRemovesItselfAndTheFirstKeepsPlaying) {
  AudioManager* first = &audio();
  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  // The duplicate gets a frame in which to remove itself; after that the instance must still be
  // the first manager.
  world_->Step();
  EXPECT_EQ(AudioManager::instance(), first);
  audio().SwapAudio();
  EXPECT_EQ(TimesPlayed(first->swap), 1u);
}

}  // namespace
}  // namespace popups
