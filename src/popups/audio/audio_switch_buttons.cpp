/*
 * Flips the music and sound switches, applies them as a volume of 1 or 0 and stores them. Toggle
 * leaves the icon alone, so its caller must swap the sprite, while Start swaps it once if the
 * stored switch is off.
 */
#include "popups/audio/audio_switch_buttons.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "popups/audio/audio_switches.h"

namespace popups {

namespace {
void SwapIcon(const engine::Ref<SpriteSwapper>& swapper) {
  if (SpriteSwapper* icon = swapper.get()) icon->SwapSprite();
}
}  // namespace

void MusicButton::Start() {
  m_on = IsMusicOn();
  if (!m_on) SwapIcon(m_spriteSwapper);
}

void MusicButton::Toggle() {
  m_on = !m_on;
  if (engine::GameObject* music = engine::GameObject::Find("BackgroundMusic")) {
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->SetVolume(m_on ? 1.0f : 0.0f);
  }
  StoreMusicOn(m_on);
}

void MusicButton::ToggleSprite() {
  m_on = !m_on;
  SwapIcon(m_spriteSwapper);
}

void SoundButton::Start() {
  m_on = IsSoundOn();
  if (!m_on) SwapIcon(m_spriteSwapper);
}

void SoundButton::Toggle() {
  // Reads m_on before the flip: a switch that was on gives volume 0 and then becomes off.
  engine::AudioListener::SetVolume(m_on ? 0.0f : 1.0f);
  m_on = !m_on;
  StoreSoundOn(m_on);
}

void SoundButton::ToggleSprite() {
  m_on = !m_on;
  SwapIcon(m_spriteSwapper);
}

}  // namespace popups
