#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace popups {

// The music tracks scripts/sounds writes, as sound resource names.
inline constexpr const char* kMapMusic = "Sounds/Music/map";
inline constexpr const char* kPlayMusic = "Sounds/Music/play";

// The one music player of the process (the object "BackgroundMusic"), kept across scenes. It
// loops one track at a time on its own source, at full volume while the stored "music_on" is 1
// and silent otherwise; the sound switch does not touch it.
class BackgroundMusic : public SingletonMono<BackgroundMusic> {
 public:
  static constexpr const char* kName = "BackgroundMusic";
  enum class Fade { In = 0, Out = 1 };

  engine::Ref<engine::AudioSource> m_audioSource;

  // Loops `clip`; a track that is already playing goes on where it is.
  void PlayTrack(const std::string& clip);
  // The music switch: stored, and the volume follows at once.
  void SetMusicOn(bool on);

  // A one-second fade, only while the music switch is on.
  void FadeIn();
  void FadeOut();
  engine::Routine FadeAudio(float duration, Fade fadeType);

  void OnApplicationPause(bool paused) override;

 protected:
  void AwakeSingleton() override;
};

}  // namespace popups
