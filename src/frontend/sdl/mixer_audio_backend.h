#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/sound_mix.h"

namespace frontend::sdl {

// Sound through the SDL_mixer device: clips are decoded once by SDL_mixer, and every voice is
// summed by the engine's SoundMix (with its limiter, so a burst of effects never clips) on the
// audio thread. A voice's gain is its sound's volume times the listener volume, unless its
// source ignores the listener.
class MixerAudioBackend : public engine::AudioBackend {
 public:
  // Opens the audio device; null (and one log line) when there is none.
  static std::shared_ptr<MixerAudioBackend> Open();
  // The mixer if the device opens, else the engine's null backend.
  static std::shared_ptr<engine::AudioBackend> OpenOrNull();
  ~MixerAudioBackend() override;

  void Play(const engine::AudioSource& source) override;
  void PlayOneShot(const std::string& clip, float volume) override;
  void Stop(const engine::AudioSource& source) override;
  void SetSourceVolume(const engine::AudioSource& source) override;
  void SetListenerVolume(float volume) override;

  // The source's sound is still playing.
  bool IsPlaying(const engine::AudioSource& source) const;
  // The volume (0 to 128, the mixer's scale) the source's sound plays at; -1 when it does not play.
  int MixerVolumeOf(const engine::AudioSource& source) const;
  // The loudest sample sent to the device so far (never past SoundMix::kCeiling).
  float OutputPeak() const;

 private:
  MixerAudioBackend(int rate, int channels);
  std::shared_ptr<const engine::SoundClip> ClipFor(const std::string& clip);
  // SDL_mixer's hook: fills the device's buffer from the mix.
  static void MixInto(void* backend, unsigned char* stream, int bytes);

  int channels_;
  mutable std::mutex mutex_;  // the mix is rendered on the audio thread
  engine::SoundMix mix_;
  std::vector<float> frames_;                                              // audio thread only
  std::map<std::string, std::shared_ptr<const engine::SoundClip>> clips_;  // null: missing, reported once
};

}  // namespace frontend::sdl
