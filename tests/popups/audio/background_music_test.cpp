#include "popups/audio/background_music.h"

#include <gtest/gtest.h>

#include "popups/audio/audio_fixture.h"

namespace popups {
namespace {

class BackgroundMusicTest : public AudioTest {
 protected:
  float Volume() { return music().m_audioSource->volume; }
};

TEST_F(BackgroundMusicTest, ATrackLoopsAndGoesOnWhenAskedAgainUntilAnotherIsChosen) {
  music().PlayTrack(kPlayMusic);
  music().PlayTrack(kPlayMusic);
  ASSERT_EQ(backend_->played().size(), 1u);
  EXPECT_EQ(backend_->played()[0].clip, kPlayMusic);
  EXPECT_TRUE(backend_->played()[0].loop);
  EXPECT_TRUE(music().m_audioSource->isPlaying());

  music().PlayTrack(kMapMusic);
  ASSERT_EQ(backend_->played().size(), 2u);
  EXPECT_EQ(backend_->played()[1].clip, kMapMusic);
  EXPECT_TRUE(backend_->played()[1].loop);
}

TEST_F(BackgroundMusicTest, SwitchingTheMusicOffSilencesItAndStoresTheSwitch) {
  music().PlayTrack(kPlayMusic);
  music().SetMusicOn(false);
  EXPECT_EQ(Volume(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kMusicOnKey), 0);
  // Fades do nothing while it is off, also the one on resume.
  music().FadeIn();
  world_->SendApplicationPause(true);
  world_->SendApplicationPause(false);
  Seconds(1.5f);
  EXPECT_EQ(Volume(), 0);

  music().SetMusicOn(true);
  EXPECT_EQ(Volume(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kMusicOnKey), 1);
}

TEST_F(BackgroundMusicTest, FadesRampOverAboutASecondAndLeaveTheTrackPlaying) {
  music().PlayTrack(kPlayMusic);
  music().FadeOut();
  Seconds(0.5f);
  EXPECT_GT(Volume(), 0.3f);
  EXPECT_LT(Volume(), 0.7f);
  Seconds(0.7f);
  EXPECT_EQ(Volume(), 0);
  EXPECT_TRUE(music().m_audioSource->isPlaying());

  // Back from a pause the music fades in from silence.
  world_->SendApplicationPause(true);
  world_->SendApplicationPause(false);
  Seconds(0.5f);
  EXPECT_GT(Volume(), 0.3f);
  EXPECT_LT(Volume(), 0.7f);
  Seconds(0.7f);
  EXPECT_EQ(Volume(), 1);
  EXPECT_EQ(backend_->played().size(), 1u) << "the track was not restarted";
}

TEST_F(BackgroundMusicTest, BothSwitchesSurviveARestart) {
  music().SetMusicOn(false);
  StoreSoundOn(false);
  Restart();
  music().PlayTrack(kPlayMusic);
  EXPECT_EQ(Volume(), 0);
  audio().SwapAudio();
  EXPECT_EQ(TimesPlayed(audio().swap), 0u);

  music().SetMusicOn(true);
  StoreSoundOn(true);
  Restart();
  EXPECT_EQ(Volume(), 1);
  audio().SwapAudio();
  EXPECT_EQ(TimesPlayed(audio().swap), 1u);
}

// The music is on only for a stored 1; any other stored number leaves it silent, as the music
// switch then shows it off (it was played at that raw number taken as a volume).
TEST_F(BackgroundMusicTest, OnlyAStored1PlaysTheMusicAndTheSwitchAgrees) {
  struct Case {
    int stored;
    float volume;
  };
  for (Case each : {Case{1, 1}, Case{0, 0}, Case{2, 0}, Case{-1, 0}, Case{100, 0}}) {
    SCOPED_TRACE(each.stored);
    engine::PlayerPrefs::SetInt(kMusicOnKey, each.stored);
    Restart();
    music().PlayTrack(kPlayMusic);
    EXPECT_EQ(Volume(), each.volume);
    EXPECT_EQ(IsMusicOn(), each.volume == 1);
  }
}

}  // namespace
}  // namespace popups
