/*
 * Tests the music and sound buttons: the icon each one shows, the setting it stores and what it
 * silences. Each test builds a button whose icon starts as "on", lets a frame pass so that it
 * reads the stored switch, then toggles it and checks the icon, the preference and the audio
 * state. The two switches act differently, one on the music's own volume, the other on the
 * listener and the effects.
 */
#include "popups/audio/audio_switch_buttons.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "popups/audio/audio_fixture.h"

namespace popups {
namespace {

class AudioSwitchButtonsTest : public AudioTest {
 protected:
  // Puts the icon, its image and the button on one object and connects them before the frame is
  // stepped, because the button updates its icon when it starts. The image begins as "on", so an
  // "off" seen afterwards must come from the stored switch.
  template <class Button>
  Button* MakeButton() {
    engine::GameObject* object = engine::GameObject::Create("Switch");
    auto* icon = object->AddComponent<SpriteSwapper>();
    icon->enabledSprite = "on";
    icon->disabledSprite = "off";
    icon->m_image = object->AddComponent<engine::Image>();
    icon->m_image->sprite = "on";
    auto* button = object->AddComponent<Button>();
    button->m_spriteSwapper = icon;
    world_->Step();
    return button;
  }
  static std::string Icon(const engine::Component* button) {
    return button->gameObject()->GetComponent<engine::Image>()->sprite;
  }
};

TEST_F(AudioSwitchButtonsTest, TheIconsShowTheStoredSwitchesWhenTheyStart) {
  // Stored before the button is made, since the icon is expected to be right after its first
  // frame.
  engine::PlayerPrefs::SetInt(kMusicOnKey, 0);
  EXPECT_EQ(Icon(MakeButton<MusicButton>()), "off");
  EXPECT_EQ(Icon(MakeButton<SoundButton>()), "on");
  auto* sound = MakeButton<SoundButton>();
  sound->ToggleSprite();
  EXPECT_FALSE(sound->m_on);
  EXPECT_EQ(Icon(sound), "off");
  sound->ToggleSprite();
  EXPECT_EQ(Icon(sound), "on");
}

TEST_F(AudioSwitchButtonsTest, TheMusicSwitchSilencesTheMusicAndStoresItself) {
  music().PlayTrack(kPlayMusic);
  auto* button = MakeButton<MusicButton>();
  button->Toggle();
  // The music is silenced through its volume, so switching it on again only has to bring the
  // volume back to 1.
  EXPECT_EQ(music().m_audioSource->volume, 0);
  EXPECT_FALSE(IsMusicOn());
  button->Toggle();
  EXPECT_EQ(music().m_audioSource->volume, 1);
  EXPECT_TRUE(IsMusicOn());
}

TEST_F(AudioSwitchButtonsTest, TheMusicSwitchWorksWithoutAMusicPlayer) {
  auto* button = MakeButton<MusicButton>();
  // The fixture creates the music player when music() is first called. This test never calls it,
  // and the check confirms that making the button has not created one either.
  ASSERT_EQ(engine::GameObject::Find("BackgroundMusic"), nullptr);
  button->Toggle();
  EXPECT_FALSE(IsMusicOn());
  button->Toggle();
  EXPECT_TRUE(IsMusicOn());
}

TEST_F(AudioSwitchButtonsTest, TheSoundSwitchMutesTheListenerAndTheEffectsButNotTheMusic) {
  music().PlayTrack(kPlayMusic);
  auto* button = MakeButton<SoundButton>();
  button->Toggle();
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(IsSoundOn());
  // The listener's volume is now 0, and the music stays audible only because its source ignores
  // that volume.
  EXPECT_TRUE(music().m_audioSource->ignoreListenerVolume);
  EXPECT_EQ(music().m_audioSource->volume, 1);
  audio().ButtonClickAudio();
  // The effect is not played at all, rather than played at volume 0, so the count of 1 at the end
  // comes from the second click alone.
  EXPECT_EQ(TimesPlayed(audio().buttonClick), 0u);

  button->Toggle();
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(IsSoundOn());
  audio().ButtonClickAudio();
  EXPECT_EQ(TimesPlayed(audio().buttonClick), 1u);
}

}  // namespace
}  // namespace popups
