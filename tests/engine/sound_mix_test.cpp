// The software mix and its limiter, and the WAV reader that feeds it.
#include "engine/sound_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace engine {
namespace {

// Doubles as the default clip length, so a default clip lasts one second.
constexpr int kRate = 8000;

// A square wave at `level` (0 to 1), `frames` long, at the mix's rate.
std::shared_ptr<const SoundClip> Square(float level, size_t frames = kRate) {
  auto clip = std::make_shared<SoundClip>();
  clip->rate = kRate;
  // Each half wave is 20 frames and the negative half comes first: frames 0 to 19 give -level, 20
  // to 39 give +level.
  for (size_t i = 0; i < frames; ++i) clip->samples.push_back((i / 20) % 2 ? level : -level);
  return clip;
}

// Moves the mix on by `frames`, so a second call continues where the first stopped.
std::vector<float> Render(SoundMix& mix, size_t frames) {
  std::vector<float> out(frames);
  mix.Render(out);
  return out;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(SoundMix, ManyLoudVoicesAtOnceStayUnderTheCeilingAndComeBackAfterwards) {
  SoundMix mix(kRate);
  // After the clip come the volume, whether it loops, whether it follows the listener, and the
  // source id. Voices with id 0 do not replace each other, so all twelve sound together and sum to
  // 12 * 0.8 = 9.6.
  for (int voice = 0; voice < 12; ++voice) ASSERT_TRUE(mix.Start(Square(0.8f, kRate / 4), 1, false, true, 0));
  // Exactly the length of the clips, so the one-shots are used up when this returns.
  std::vector<float> burst = Render(mix, kRate / 4);
  EXPECT_GT(mix.rawPeak(), 9.0f) << "twelve voices in phase sum far past full scale";
  EXPECT_LE(Peak(burst), SoundMix::kCeiling);
  EXPECT_EQ(mix.voices(), 0u) << "the one-shots have ended";

  // A quiet voice after the burst plays at its own level once the limiter has recovered.
  mix.Start(Square(0.5f), 1, false, true, 0);
  std::vector<float> after = Render(mix, kRate);
  EXPECT_FLOAT_EQ(mix.limiterGain(), 1);
  // Frame 7900 is near the end of the one-second clip, late enough for the gain to be back at 1
  // while the voice still sounds.
  EXPECT_NEAR(std::fabs(after[kRate - 100]), 0.5f, 1e-4f);
}

TEST(SoundMix, AVoiceUnderTheCeilingPassesUntouched) {
  SoundMix mix(kRate);
  mix.Start(Square(0.6f), 0.5f, false, true, 0);
  std::vector<float> out = Render(mix, 400);
  // 0.6 * 0.5 = 0.3, with the same 20-frame halves as the source wave.
  for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], (i / 20) % 2 ? 0.3f : -0.3f) << i;
}

TEST(SoundMix, TheListenerScalesOnlyTheVoicesThatFollowIt) {
  SoundMix mix(kRate);
  mix.Start(Square(1), 1, true, false, 7);  // the music
  mix.Start(Square(1), 0.5f, true, true, 8);
  mix.SetListenerVolume(0);
  EXPECT_EQ(mix.GainOf(7), 1.0f);
  EXPECT_EQ(mix.GainOf(8), 0.0f);
  mix.SetListenerVolume(0.5f);
  // With `false` the voice still ignores the listener, so its gain is 0.25 and not 0.25 * 0.5.
  // Voice 8 gets there by 0.5 * 0.5.
  mix.SetVolume(7, 0.25f, false);
  EXPECT_EQ(mix.GainOf(7), 0.25f);
  EXPECT_EQ(mix.GainOf(8), 0.25f);
  // Three seconds of a one-second clip, so a voice that did not loop would have ended.
  Render(mix, 3 * kRate);
  EXPECT_TRUE(mix.IsPlaying(7)) << "looping voices go on";
  mix.Stop(7);
  EXPECT_FALSE(mix.IsPlaying(7));
  EXPECT_FALSE(mix.GainOf(7).has_value());
}

TEST(SoundMix, ASourcePlayedAgainRestartsAndVoicesBeyondTheLimitAreSkipped) {
  SoundMix mix(kRate);
  mix.Start(Square(0.1f), 1, true, true, 3);
  mix.Start(Square(0.1f), 1, true, true, 3);
  // The second start with id 3 took the place of the first instead of adding a voice.
  EXPECT_EQ(mix.voices(), 1u);
  while (mix.voices() < SoundMix::kMostVoices) ASSERT_TRUE(mix.Start(Square(0.1f), 1, false, true, 0));
  EXPECT_FALSE(mix.Start(Square(0.1f), 1, false, true, 0));
  EXPECT_FALSE(mix.Start(nullptr, 1, false, true, 0));
}

// Binary mode keeps newline bytes unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete before it is read.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Writes the lowest byte first and drops what does not fit: Le(22050, 2) gives 0x22, 0x56.
std::string Le(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  return out;
}

// A WAV file: a "fmt " chunk with the given format code, channels and bits, then `data`.
std::string Wav(uint16_t format, uint16_t channels, uint16_t bits, const std::string& data) {
  // These fields add up to the 16 bytes announced as the chunk size below. For 16-bit stereo the
  // byte rate is 22050 * 2 * 16 / 8 = 88200 and a frame takes 4 bytes.
  std::string fmt = Le(format, 2) + Le(channels, 2) + Le(22050, 4) + Le(22050u * channels * bits / 8, 4) +
                    Le(channels * bits / 8, 2) + Le(bits, 2);
  std::string body = "WAVEfmt " + Le(16, 4) + fmt + "data" + Le(static_cast<uint32_t>(data.size()), 4) + data;
  return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(LoadWavClip, ReadsPcmFoldedToMonoAndRefusesWhatItCannotPlay) {
  crumblix_test::ScratchFolder folder;
  // Stereo 16-bit: left full positive, right silent -> a mono half.
  WriteBytes(folder.path() / "stereo.wav", Wav(1, 2, 16, Le(32767, 2) + Le(0, 2) + Le(0x8000, 2) + Le(0, 2)));
  std::string error;
  auto clip = LoadWavClip(folder.path() / "stereo.wav", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->rate, 22050);
  // Four 16-bit values make two stereo frames. 0x8000 reads as -32768, so the second frame
  // averages to about -0.5.
  ASSERT_EQ(clip->samples.size(), 2u);
  EXPECT_NEAR(clip->samples[0], 0.5f, 1e-3f);
  EXPECT_NEAR(clip->samples[1], -0.5f, 1e-3f);

  struct Bad {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // Each row gets one step further into the reader's checks. Cutting at 36 bytes keeps the RIFF
  // header (12) and the whole "fmt " chunk (24) and drops the data chunk.
  const Bad bads[] = {
      {"text.wav", "hello, not a sound", "is no WAV file"},
      {"float.wav", Wav(3, 1, 32, Le(0, 4)), "is not plain PCM"},
      {"twelve_bits.wav", Wav(1, 1, 12, Le(0, 2)), "cannot be played"},
      {"no_data.wav", Wav(1, 1, 16, "").substr(0, 36), "has no samples"},
  };
  for (const Bad& bad : bads) {
    SCOPED_TRACE(bad.name);
    WriteBytes(folder.path() / bad.name, bad.bytes);
    EXPECT_FALSE(LoadWavClip(folder.path() / bad.name, &error));
    // `error` is shared by all rows, so a message left over from the row before would not match.
    EXPECT_NE(error.find(bad.says), std::string::npos) << error;
  }
  EXPECT_FALSE(LoadWavClip(folder.path() / "missing.wav", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
