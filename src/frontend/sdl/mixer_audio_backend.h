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
// (looping sources loop there). A channel's volume is its sound's volume times the listener
// volume, unless its source ignores the listener.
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
  // The mixer volume (0 to 128) the source's sound plays at; -1 when it does not play.
  int MixerVolumeOf(const engine::AudioSource& source) const;

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const std::string& clip);
  // The channel playing for this source, if it still does.
  int ChannelOf(const engine::AudioSource& source) const;
  int StartChannel(Mix_Chunk* chunk, bool loop, float volume, bool followsListener, int64_t owner);
  void ApplyVolume(int channel);

  struct Channel {
    int64_t owner = 0;  // source instance id, 0 for one-shots
    float volume = 1;
    bool followsListener = true;
  };

  std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, reported once
  std::map<int64_t, int> sourceChannels_;     // source instance id -> channel
  std::vector<Channel> channels_;             // by mixer channel
  float listenerVolume_ = 1;
};

}  // namespace frontend::sdl
