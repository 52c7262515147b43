/*
 * Plays the engine's sounds by filling SDL_mixer's music hook from one SoundMix. The game's calls
 * start, stop and adjust voices in the mix, while the audio thread renders it in MixInto; the
 * mutex guards the mix between the two. Clips are decoded to mono at the device's rate and cached
 * by name, outside that lock. Voices of a source are addressed by its instance ID.
 */
#include "frontend/sdl/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/debug.h"
#include "engine/resources.h"

namespace frontend::sdl {

namespace {

// A decoded chunk (signed 16-bit, the device's channels) folded to a mono clip.
engine::SoundClip ToClip(const Mix_Chunk& chunk, int rate, int channels) {
  // alen counts bytes: 4096 bytes of stereo are 4096 / (2 * 2) = 1024 frames.
  size_t frames = chunk.alen / (sizeof(int16_t) * static_cast<size_t>(channels));
  engine::SoundClip clip{.rate = rate, .samples = std::vector<float>(frames)};
  for (size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) {
      int16_t sample = 0;
      std::memcpy(&sample,
                  chunk.abuf + (frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)) * 2, 2);
      // Dividing by 32768 maps the lowest sample to exactly -1. The mean over the channels keeps
      // the range: left 16384 and right 0 give 0.25.
      sum += static_cast<float>(sample) / 32768.0f;
    }
    clip.samples[frame] = sum / static_cast<float>(channels);
  }
  return clip;
}

}  // namespace

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::LogWarning(std::string("No sound: SDL audio could not start (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Debug::LogWarning(std::string("No sound: the audio device could not open (") + Mix_GetError() +
                              ")");
    // Balances the SDL_InitSubSystem above, since no backend exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  int rate = 44100, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  // The device may have opened with another rate or channel count than asked for. Mix_LoadWAV
  // converts to the real ones, so ToClip and MixInto must use them as well.
  Mix_QuerySpec(&rate, &format, &channels);
  std::shared_ptr<MixerAudioBackend> backend(new MixerAudioBackend(rate, std::max(channels, 1)));
  backend->mix_.SetListenerVolume(engine::AudioListener::volume());
  // Hooked last: from here on the audio thread may call MixInto, so the mix must be set up. The
  // hook holds a bare pointer, which the destructor takes back.
  Mix_HookMusic(&MixerAudioBackend::MixInto, backend.get());
  return backend;
}

std::shared_ptr<engine::AudioBackend> MixerAudioBackend::OpenOrNull() {
  if (auto mixer = Open()) return mixer;
  return std::make_shared<engine::NullAudioBackend>();
}

MixerAudioBackend::MixerAudioBackend(int rate, int channels) : channels_(channels), mix_(rate) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Unhooking comes first, so that the audio thread no longer uses the mix when the members are
  // destroyed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::MixInto(void* backend, unsigned char* stream, int bytes) {
  auto& self = *static_cast<MixerAudioBackend*>(backend);
  size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * static_cast<size_t>(self.channels_));
  self.frames_.resize(frames);
  {
    // Held only while rendering; the conversion below works on frames_, which no other thread
    // touches, and does not keep the game waiting.
    std::lock_guard lock(self.mutex_);
    self.mix_.Render(self.frames_);
  }
  for (size_t frame = 0; frame < frames; ++frame) {
    // The clamp keeps the value within 16 bits: 1 becomes 32767 and 0.5 becomes 16384. The same
    // sample goes to each channel.
    auto sample = static_cast<int16_t>(std::lround(std::clamp(self.frames_[frame], -1.0f, 1.0f) * 32767.0f));
    for (int channel = 0; channel < self.channels_; ++channel)
      std::memcpy(stream + (frame * static_cast<size_t>(self.channels_) + static_cast<size_t>(channel)) * 2,
                  &sample, 2);
  }
}

// Takes no lock, as the audio thread does not use clips_; Play and PlayOneShot must therefore not
// run on two threads at once.
std::shared_ptr<const engine::SoundClip> MixerAudioBackend::ClipFor(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::shared_ptr<const engine::SoundClip> decoded;
  if (auto path = engine::Resources::SoundPath(clip)) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(path->string().c_str())) {
      decoded = std::make_shared<const engine::SoundClip>(ToClip(*chunk, mix_.rate(), channels_));
      Mix_FreeChunk(chunk);
    } else {
      engine::Debug::LogWarning("The sound " + path->string() + " could not be loaded: " + Mix_GetError());
    }
  } else {
    engine::Debug::LogWarning("The sound '" + clip + "' was not found");
  }
  // A failure is stored as null, so it is logged once and the file is not tried again.
  clips_[clip] = decoded;
  return decoded;
}

void MixerAudioBackend::Play(const engine::AudioSource& source) {
  // Decoding happens before the lock is taken, so reading a file does not hold up the audio
  // thread.
  auto clip = ClipFor(source.clip);
  std::lock_guard lock(mutex_);
  // Stopping first restarts a source that is already playing, and silences its old sound even when
  // the new clip is missing.
  mix_.Stop(source.GetInstanceID());
  if (clip)
    mix_.Start(clip, source.volume, source.loop, !source.ignoreListenerVolume, source.GetInstanceID());
}

void MixerAudioBackend::PlayOneShot(const std::string& clip, float volume) {
  auto decoded = ClipFor(clip);
  if (!decoded) return;
  std::lock_guard lock(mutex_);
  // Not looped, subject to the listener volume, and under id 0 instead of a source's; unlike Play,
  // it stops nothing first.
  mix_.Start(decoded, volume, false, true, 0);
}

void MixerAudioBackend::Stop(const engine::AudioSource& source) {
  std::lock_guard lock(mutex_);
  mix_.Stop(source.GetInstanceID());
}

void MixerAudioBackend::SetSourceVolume(const engine::AudioSource& source) {
  std::lock_guard lock(mutex_);
  mix_.SetVolume(source.GetInstanceID(), source.volume, !source.ignoreListenerVolume);
}

void MixerAudioBackend::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex_);
  mix_.SetListenerVolume(volume);
}

bool MixerAudioBackend::IsPlaying(const engine::AudioSource& source) const {
  std::lock_guard lock(mutex_);
  return mix_.IsPlaying(source.GetInstanceID());
}

int MixerAudioBackend::MixerVolumeOf(const engine::AudioSource& source) const {
  std::lock_guard lock(mutex_);
  std::optional<float> gain = mix_.GainOf(source.GetInstanceID());
  // A gain of 0.5 answers 64. A silent voice answers 0, which -1 keeps apart from one that is not
  // playing.
  return gain ? static_cast<int>(std::lround(*gain * MIX_MAX_VOLUME)) : -1;
}

float MixerAudioBackend::OutputPeak() const {
  std::lock_guard lock(mutex_);
  return mix_.peak();
}

}  // namespace frontend::sdl
