// The sound files scripts/sounds/make_sounds.py writes: one for every clip of the audio manager
// and each music track, all mono 16-bit PCM WAV at 22,050 Hz that the mixer can load.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/resources.h"
#include "popups/audio/audio_fixture.h"

namespace popups {
namespace {

namespace fs = std::filesystem;

struct WavFormat {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint32_t dataBytes = 0;
};

// Reads `width` bytes as a little-endian number, lowest byte first: the bytes 22 56 00 00 (hex)
// give 0x5622 = 22,050. The inner cast to uint8_t keeps a byte of 0x80 or more from being
// sign-extended into the higher bits. There is no range check here, so the caller must know that
// `at + width` lies within the bytes.
uint32_t Little(const std::string& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t k = 0; k < width; ++k)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return value;
}

// Walks the RIFF chunks; none when the file is not a WAV with a format and a data chunk.
std::optional<WavFormat> ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length is tested first, so that the size field at offset 4 can be read below.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  // The RIFF size leaves out its own eight-byte head: a file of 144 bytes must store 136. A
  // truncated file or one with trailing bytes fails here.
  if (Little(bytes, 4, 4) + 8 != bytes.size()) return std::nullopt;
  WavFormat format;
  bool sawFormat = false, sawData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    uint32_t size = Little(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    // Sixteen bytes cover the fields read here, which end at offset 24 from the chunk's start; a
    // longer format chunk is accepted and its rest skipped.
    if (id == "fmt " && size >= 16) {
      format.encoding = static_cast<uint16_t>(Little(bytes, at + 8, 2));
      format.channels = static_cast<uint16_t>(Little(bytes, at + 10, 2));
      format.sampleRate = Little(bytes, at + 12, 4);
      format.byteRate = Little(bytes, at + 16, 4);
      format.blockAlign = static_cast<uint16_t>(Little(bytes, at + 20, 2));
      format.bitsPerSample = static_cast<uint16_t>(Little(bytes, at + 22, 2));
      sawFormat = true;
    } else if (id == "data") {
      format.dataBytes = size;
      sawData = true;
    }
    // Chunks are padded to an even length and the size does not count the pad byte: a chunk of 5
    // bytes advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size % 2);
  }
  if (!sawFormat || !sawData) return std::nullopt;
  return format;
}

// A failed ASSERT leaves this helper alone, so the calling loop still goes on to the next clip;
// the trace names the clip that failed.
void ExpectPlayableSound(const std::string& clip, double shortest, double longest) {
  SCOPED_TRACE(clip);
  std::optional<fs::path> file = engine::Resources::SoundPath(clip);
  ASSERT_TRUE(file) << "run scripts/sounds/make_sounds.py";
  EXPECT_EQ(file->extension(), ".wav");
  std::optional<WavFormat> format = ReadWav(*file);
  ASSERT_TRUE(format) << "not a complete WAV file";
  EXPECT_EQ(format->encoding, 1) << "PCM";
  EXPECT_EQ(format->channels, 1);
  EXPECT_EQ(format->sampleRate, 22050u);
  EXPECT_EQ(format->bitsPerSample, 16);
  EXPECT_EQ(format->blockAlign, 2);
  EXPECT_EQ(format->byteRate, 44100u);
  EXPECT_EQ(format->dataBytes % 2, 0u);
  // One second is 22,050 samples of 2 bytes, so 66,150 data bytes last 1.5 seconds.
  double seconds = format->dataBytes / 44100.0;
  EXPECT_GE(seconds, shortest);
  EXPECT_LE(seconds, longest);
}

class GeneratedSoundsTest : public AudioTest {
 protected:
  // SoundPath looks clips up under this root, so it is set before a test body runs.
  GeneratedSoundsTest() { engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES); }
};

TEST_F(GeneratedSoundsTest, EveryClipIsAShortPlayableWav) {
  for (auto [name, clip] : audio().ClipFields()) ExpectPlayableSound(*clip, 0.05, 1.5);
}

TEST_F(GeneratedSoundsTest, BothMusicTracksAreLoopsOfSixteenToThirtySeconds) {
  for (const char* track : {kMapMusic, kPlayMusic}) ExpectPlayableSound(track, 16, 30);
}

}  // namespace
}  // namespace popups
