#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: mono samples from -1 to 1 at `rate` frames per second.
struct SoundClip {
  int rate = 0;
  std::vector<float> samples{};
};

// Reads a PCM WAV file (8, 16, 24 or 32 bits, any channel count, folded to mono). Nothing when
// the file is missing or is no PCM WAV; `error` then says why.
std::optional<SoundClip> LoadWavClip(const std::filesystem::path& file, std::string* error = nullptr);

// The one software mix of every voice that plays: one-shots and looping sources are summed and
// pass a limiter, so however many effects start at once the output never goes past kCeiling
// (it dips in loudness instead of clipping). The window's mixer renders through it on the audio
// thread; tests render recorded sounds through it to measure what the player would hear.
class SoundMix {
 public:
  static constexpr float kCeiling = 0.98f;
  // Further voices are skipped while this many play (as a hardware mixer skips them).
  static constexpr size_t kMostVoices = 32;

  explicit SoundMix(int rate);

  int rate() const { return rate_; }
  // Starts a voice; `owner` is the source's id, 0 for a one-shot. A source that plays again
  // restarts. False when the voice was skipped.
  bool Start(std::shared_ptr<const SoundClip> clip, float volume, bool loop, bool followsListener,
             int64_t owner);
  void Stop(int64_t owner);
  void SetVolume(int64_t owner, float volume, bool followsListener);
  void SetListenerVolume(float volume);
  bool IsPlaying(int64_t owner) const;
  // The voice's gain before the limiter (its volume, times the listener's if it follows it).
  std::optional<float> GainOf(int64_t owner) const;
  size_t voices() const { return voices_.size(); }

  // Mixes the next out.size() mono frames.
  void Render(std::span<float> out);

  // The loudest sample before and after the limiter since the mix was made.
  float rawPeak() const { return rawPeak_; }
  float peak() const { return peak_; }
  float limiterGain() const { return gain_; }

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    double position = 0;  // in clip frames
    double step = 1;      // clip frames per output frame
    float volume = 1;
    bool loop = false;
    bool followsListener = true;
    int64_t owner = 0;
  };
  float GainOf(const Voice& voice) const;
  // Adds one voice into `block`; false once a one-shot has ended.
  bool AddVoice(Voice& voice, std::span<float> block) const;
  void Limit(std::span<float> block);

  int rate_;
  std::vector<Voice> voices_;
  float listenerVolume_ = 1;
  float gain_ = 1;
  float rawPeak_ = 0;
  float peak_ = 0;
};

}  // namespace engine
