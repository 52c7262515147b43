#include "frontend/sdl/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/debug.h"
#include "engine/resources.h"

namespace frontend::sdl {

namespace {
constexpr int kChannels = 32;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::LogWarning(std::string("No sound: SDL audio could not start (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Debug::LogWarning(std::string("No sound: the audio device could not open (") + Mix_GetError() +
                              ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  int channels = Mix_AllocateChannels(kChannels);
  std::shared_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channels_.assign(static_cast<size_t>(std::max(channels, 0)), Channel{});
  backend->listenerVolume_ = engine::AudioListener::volume();
  return backend;
}

std::shared_ptr<engine::AudioBackend> MixerAudioBackend::OpenOrNull() {
  if (auto mixer = Open()) return mixer;
  return std::make_shared<engine::NullAudioBackend>();
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto path = engine::Resources::SoundPath(clip)) {
    chunk = Mix_LoadWAV(path->string().c_str());
    if (!chunk)
      engine::Debug::LogWarning("The sound " + path->string() + " could not be loaded: " + Mix_GetError());
  } else {
    engine::Debug::LogWarning("The sound '" + clip + "' was not found");
  }
  chunks_[clip] = chunk;
  return chunk;
}

int MixerAudioBackend::ChannelOf(const engine::AudioSource& source) const {
  auto it = sourceChannels_.find(source.GetInstanceID());
  if (it == sourceChannels_.end()) return -1;
  int channel = it->second;
  // The channel may have finished and been given to another sound since.
  bool stillOurs = channel >= 0 && static_cast<size_t>(channel) < channels_.size() &&
                   channels_[static_cast<size_t>(channel)].owner == source.GetInstanceID();
  return stillOurs && Mix_Playing(channel) ? channel : -1;
}

int MixerAudioBackend::MixerVolumeOf(const engine::AudioSource& source) const {
  int channel = ChannelOf(source);
  return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

int MixerAudioBackend::StartChannel(Mix_Chunk* chunk, bool loop, float volume, bool followsListener,
                                    int64_t owner) {
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return -1;  // every channel busy: the sound is skipped
  if (static_cast<size_t>(channel) < channels_.size())
    channels_[static_cast<size_t>(channel)] = {
        .owner = owner, .volume = volume, .followsListener = followsListener};
  ApplyVolume(channel);
  return channel;
}

void MixerAudioBackend::ApplyVolume(int channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return;
  const Channel& state = channels_[static_cast<size_t>(channel)];
  Mix_Volume(channel, MixerVolume(state.volume * (state.followsListener ? listenerVolume_ : 1.0f)));
}

void MixerAudioBackend::Play(const engine::AudioSource& source) {
  Mix_Chunk* chunk = ChunkFor(source.clip);
  if (!chunk) return;
  if (int previous = ChannelOf(source); previous >= 0) Mix_HaltChannel(previous);
  int channel =
      StartChannel(chunk, source.loop, source.volume, !source.ignoreListenerVolume, source.GetInstanceID());
  if (channel >= 0) {
    sourceChannels_[source.GetInstanceID()] = channel;
  } else {
    sourceChannels_.erase(source.GetInstanceID());
  }
}

void MixerAudioBackend::PlayOneShot(const std::string& clip, float volume) {
  if (Mix_Chunk* chunk = ChunkFor(clip)) StartChannel(chunk, false, volume, true, 0);
}

void MixerAudioBackend::Stop(const engine::AudioSource& source) {
  if (int channel = ChannelOf(source); channel >= 0) Mix_HaltChannel(channel);
  sourceChannels_.erase(source.GetInstanceID());
}

void MixerAudioBackend::SetSourceVolume(const engine::AudioSource& source) {
  int channel = ChannelOf(source);
  if (channel < 0) return;
  Channel& state = channels_[static_cast<size_t>(channel)];
  state.volume = source.volume;
  state.followsListener = !source.ignoreListenerVolume;
  ApplyVolume(channel);
}

void MixerAudioBackend::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  for (int channel = 0; static_cast<size_t>(channel) < channels_.size(); ++channel) {
    if (Mix_Playing(channel)) ApplyVolume(channel);
  }
}

}  // namespace frontend::sdl
