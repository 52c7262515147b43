/*
 * Turns PCM WAV files into mono float clips and mixes playing clips into one mono output. Start
 * adds a voice with its own reading speed; Render then works block by block, adding the voices to
 * silence, dropping those that have ended and limiting the sum. Positions advance only while
 * rendering, so a voice lasts as long as output is asked for. No lock is taken here, so calls that
 * touch the voices must not overlap.
 */
#include "engine/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/files.h"

namespace engine {

namespace {

// Frames mixed and limited together; the limiter's gain is constant within one.
constexpr size_t kBlock = 64;
// How long the limiter takes to come back from full reduction to no reduction.
constexpr float kReleaseSeconds = 0.25f;
// A WAV larger than this is not a sound effect or a music loop of ours.
constexpr size_t kLargestWavBytes = 64u * 1024 * 1024;

// Copied bytewise because a chunk can start at an unaligned offset. The caller makes sure that
// four bytes exist from `at` on.
uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

uint16_t Read16(const std::string& bytes, size_t at) {
  uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, 2);
  return value;
}

float Sample(const unsigned char* at, int bits) {
  switch (bits) {
    case 8:
      // Samples of 8 bits are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
      // 0.99. The wider ones are signed.
      return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(at[0] | (at[1] << 8))) / 32768.0f;
    case 24: {
      int32_t value = at[0] | (at[1] << 8) | (at[2] << 16);
      // Extends the sign by hand: 0xFFFFFF is 16777215, and less 16777216 that is -1.
      if (value & 0x800000) value -= 0x1000000;
      return static_cast<float>(value) / 8388608.0f;
    }
    default: {
      int32_t value = 0;
      std::memcpy(&value, at, 4);
      return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
  }
}

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

std::optional<SoundClip> Fail(std::string* error, const std::filesystem::path& file, const char* why) {
  // The message is optional. The empty answer lets callers report and return in one statement.
  if (error) *error = "the sound " + file.string() + " " + why;
  return std::nullopt;
}

}  // namespace

std::optional<SoundClip> LoadWavClip(const std::filesystem::path& file, std::string* error) {
  std::optional<std::string> bytes = files::ReadFile(file);
  if (!bytes) return Fail(error, file, "cannot be read");
  if (bytes->size() > kLargestWavBytes) return Fail(error, file, "is too large");
  if (bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
    return Fail(error, file, "is no WAV file");
  WavFormat format;
  // Walks the chunks after the 12-byte file header. Each has a four-byte id, a four-byte size and
  // then its body; the loop condition guarantees that id and size can be read.
  for (size_t at = 12; at + 8 <= bytes->size();) {
    std::string id = bytes->substr(at, 4);
    size_t size = Read32(*bytes, at + 4);
    size_t body = at + 8;
    if (size > bytes->size() - body) size = bytes->size() - body;  // a cut file: what is there
    // The last field read below ends at byte 16 of the body.
    if (id == "fmt " && size >= 16) {
      if (Read16(*bytes, body) != 1) return Fail(error, file, "is not plain PCM");
      format = {Read16(*bytes, body + 2), static_cast<int>(Read32(*bytes, body + 4)),
                Read16(*bytes, body + 14)};
      bool known = format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
      // A rate too large for an int turns negative in the cast and is refused here as too low.
      if (format.channels < 1 || format.rate < 1000 || format.rate > 384000 || !known)
        return Fail(error, file, "has a sample format that cannot be played");
    } else if (id == "data") {
      // Zero channels means no format chunk has come yet. Going on would make the frame size 0 and
      // divide by it.
      if (format.channels == 0) return Fail(error, file, "has its samples before their format");
      size_t frameBytes = static_cast<size_t>(format.channels) * static_cast<size_t>(format.bits / 8);
      // An incomplete last frame is left out: 10 bytes of 16-bit stereo, at 4 bytes a frame, give
      // 2 frames. A clip may come out empty, which Start refuses.
      SoundClip clip{.rate = format.rate, .samples = std::vector<float>(size / frameBytes)};
      const auto* data = reinterpret_cast<const unsigned char*>(bytes->data() + body);
      for (size_t frame = 0; frame < clip.samples.size(); ++frame) {
        float sum = 0;
        for (int channel = 0; channel < format.channels; ++channel)
          sum +=
              Sample(data + frame * frameBytes + static_cast<size_t>(channel * format.bits / 8), format.bits);
        // Channels are averaged, not summed, so the result stays in the range of a single channel.
        clip.samples[frame] = sum / static_cast<float>(format.channels);
      }
      return clip;
    }
    // Chunks begin at even distances: a body of 5 bytes at 20 is followed by a chunk at 26, not
    // 25.
    at = body + size + (size & 1);
  }
  return Fail(error, file, "has no samples");
}

// At least 1, because Start and Limit divide by it.
SoundMix::SoundMix(int rate) : rate_(std::max(rate, 1)) {}

bool SoundMix::Start(std::shared_ptr<const SoundClip> clip, float volume, bool loop, bool followsListener,
                     int64_t owner) {
  if (!clip || clip->samples.empty() || clip->rate <= 0) return false;
  // Done before the count is checked, so an owner can replace its sound even when the mix is full.
  // Owner 0 is not replaced, so several such voices can play side by side.
  if (owner != 0) Stop(owner);
  if (voices_.size() >= kMostVoices) return false;
  // Clip frames per output frame: a 22050 Hz clip in a 44100 Hz mix moves 0.5 each time. Worked
  // out before `clip` is moved away below.
  double step = static_cast<double>(clip->rate) / rate_;
  voices_.push_back({.clip = std::move(clip),
                     .position = 0,
                     .step = step,
                     .volume = std::clamp(volume, 0.0f, 1.0f),
                     .loop = loop,
                     .followsListener = followsListener,
                     .owner = owner});
  return true;
}

void SoundMix::Stop(int64_t owner) {
  std::erase_if(voices_, [owner](const Voice& voice) { return voice.owner == owner; });
}

void SoundMix::SetVolume(int64_t owner, float volume, bool followsListener) {
  for (Voice& voice : voices_) {
    if (voice.owner != owner) continue;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.followsListener = followsListener;
  }
}

void SoundMix::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool SoundMix::IsPlaying(int64_t owner) const {
  // Rendering removes voices that have ended, so being listed is the same as playing.
  return std::any_of(voices_.begin(), voices_.end(),
                     [owner](const Voice& voice) { return voice.owner == owner; });
}

std::optional<float> SoundMix::GainOf(int64_t owner) const {
  for (const Voice& voice : voices_)
    if (voice.owner == owner) return GainOf(voice);
  return std::nullopt;
}

float SoundMix::GainOf(const Voice& voice) const {
  return voice.volume * (voice.followsListener ? listenerVolume_ : 1.0f);
}

// Adds one voice to the block and moves its position on; false tells Render that the voice is
// over.
bool SoundMix::AddVoice(Voice& voice, std::span<float> block) const {
  const std::vector<float>& samples = voice.clip->samples;
  const auto length = static_cast<double>(samples.size());
  float gain = GainOf(voice);
  for (float& out : block) {
    if (voice.position >= length) {
      if (!voice.loop) return false;
      // Keeps the fraction past the end: in a clip of 100 frames, position 100.4 becomes 0.4, so
      // the loop does not drift.
      voice.position = std::fmod(voice.position, length);
    }
    // Linear interpolation between the two clip frames around the position.
    auto index = static_cast<size_t>(voice.position);
    float fraction = static_cast<float>(voice.position - static_cast<double>(index));
    // After the last frame a loop blends into its first one, and a single sound blends into
    // silence. At position 2.25 the result is three quarters of frame 2 and one quarter of frame
    // 3.
    float next = index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
    out += gain * (samples[index] + (next - samples[index]) * fraction);
    voice.position += voice.step;
  }
  return voice.loop || voice.position < length;
}

// The block's peak decides its gain before any of it goes out, so no sample passes the
// ceiling; the gain then recovers slowly, which keeps the dip from pumping audibly.
void SoundMix::Limit(std::span<float> block) {
  float loudest = 0;
  for (float sample : block) loudest = std::max(loudest, std::fabs(sample));
  rawPeak_ = std::max(rawPeak_, loudest);
  // A peak of twice the ceiling allows a gain of 0.5.
  float allowed = loudest > kCeiling ? kCeiling / loudest : 1.0f;
  // At 48000 Hz a block of 64 frames gives back 64 / 12000, about 0.0053, so full recovery takes
  // about 188 blocks. A shorter block gives back less, which keeps the speed the same.
  float release = static_cast<float>(block.size()) / (kReleaseSeconds * static_cast<float>(rate_));
  // The gain falls at once but rises only by the release step, and never above 1.
  gain_ = std::min(allowed, gain_ + release);
  for (float& sample : block) {
    // The clamp only absorbs the rounding of the division above.
    sample = std::clamp(sample * gain_, -kCeiling, kCeiling);
    peak_ = std::max(peak_, std::fabs(sample));
  }
}

void SoundMix::Render(std::span<float> out) {
  for (size_t start = 0; start < out.size(); start += kBlock) {
    // The last block may be shorter: 150 frames are handled as 64, 64 and 22.
    std::span<float> block = out.subspan(start, std::min(kBlock, out.size() - start));
    std::fill(block.begin(), block.end(), 0.0f);
    // The test itself does the mixing, so a voice removed here has already added its last samples.
    std::erase_if(voices_, [&](Voice& voice) { return !AddVoice(voice, block); });
    // Runs for silent blocks too, so the gain also recovers while nothing plays.
    Limit(block);
  }
}

}  // namespace engine
