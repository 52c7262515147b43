#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace frontend::sdl {

// Sound through SDL_mixer: one decoded chunk per clip, each source on a mixer channel
// (looping sources loop there), the listener volume as the mixer's master volume.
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

  // The source's sound is still playing on its channel.
  bool IsPlaying(const engine::AudioSource& source) const { return ChannelOf(source) >= 0; }

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const std::string& clip);
  // The channel playing for this source, if it still does.
  int ChannelOf(const engine::AudioSource& source) const;
  int StartChannel(Mix_Chunk* chunk, bool loop, float volume, int64_t owner);

  std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, reported once
  std::map<int64_t, int> sourceChannels_;     // source instance id -> channel
  std::vector<int64_t> channelOwners_;        // channel -> source id (0 for one-shots)
};

}  // namespace frontend::sdl
