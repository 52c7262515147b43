#include "popups/audio/background_music.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "popups/audio/audio_switches.h"

namespace popups {

namespace {
constexpr float kFadeSeconds = 1;
}  // namespace

void BackgroundMusic::AwakeSingleton() {
  if (!m_audioSource) {
    m_audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!m_audioSource) m_audioSource = gameObject()->AddComponent<engine::AudioSource>();
  }
  m_audioSource->loop = true;
  m_audioSource->ignoreListenerVolume = true;  // the sound switch never silences the music
  // On only for a stored 1, as the music switch reads it: any other stored number would
  // otherwise play at that raw volume while the switch shows the music off.
  m_audioSource->SetVolume(IsMusicOn() ? 1.0f : 0.0f);
}

void BackgroundMusic::PlayTrack(const std::string& clip) {
  engine::AudioSource* source = m_audioSource.get();
  if (!source || (source->clip == clip && source->isPlaying())) return;
  source->Stop();
  source->clip = clip;
  source->loop = true;
  source->Play();
}

void BackgroundMusic::SetMusicOn(bool on) {
  if (engine::AudioSource* source = m_audioSource.get()) source->SetVolume(on ? 1.0f : 0.0f);
  StoreMusicOn(on);
}

void BackgroundMusic::FadeIn() {
  if (IsMusicOn()) StartCoroutine(FadeAudio(kFadeSeconds, Fade::In));
}

void BackgroundMusic::FadeOut() {
  if (IsMusicOn()) StartCoroutine(FadeAudio(kFadeSeconds, Fade::Out));
}

engine::Routine BackgroundMusic::FadeAudio(float duration, Fade fadeType) {
  float from = fadeType == Fade::In ? 0.0f : 1.0f;
  float to = 1.0f - from;
  auto setVolume = [this](float volume) {
    if (engine::AudioSource* source = m_audioSource.get()) source->SetVolume(volume);
  };
  if (duration <= 0) setVolume(to);  // a fade of no length jumps to its end
  for (float t = 0; duration > 0 && t <= 1;) {
    float step = engine::Time::deltaTime() / duration;
    t += step;
    setVolume(from + (to - from) * std::min(t, 1.0f));
    co_await engine::WaitForSeconds{step};
  }
  co_await engine::EndOfFrame{};
  // The track goes on where it was; it is started only if it had stopped.
  if (engine::AudioSource* source = m_audioSource.get(); source && !source->isPlaying()) source->Play();
}

void BackgroundMusic::OnApplicationPause(bool paused) {
  if (!paused && IsMusicOn()) FadeIn();
}

}  // namespace popups
