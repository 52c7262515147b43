// Sound through SDL_mixer, on SDL's silent "dummy" audio driver.
#include "frontend/sdl/mixer_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace frontend::sdl {
namespace {

// A mono 16-bit PCM WAV of a quiet tone, `seconds` long.
void WriteTone(const std::filesystem::path& path, double seconds) {
  const uint32_t rate = 22050;
  // Half a second gives 11025 samples, or 22050 bytes of data.
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::vector<int16_t> data(samples);
  // A square wave that flips every 25 samples; a full period of 50 samples at 22050 Hz is a 441 Hz
  // tone.
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<int16_t>((i / 25) % 2 ? 2000 : -2000);
  // Both write the machine's own byte order, so the file relies on a little-endian host, as WAV
  // fields are little-endian.
  auto put32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The stream creates a file but no folders, so these must exist first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The size of what follows this field: 36 more header bytes plus two per sample, 22086 for the
  // half-second tone.
  put32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  // Bytes per second: one channel of two-byte samples, so 44100. The next two fields, bytes per
  // sample frame and bits per sample, must agree with it.
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples * 2));
}

class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("crumblix-audio-" + std::to_string(::getpid()));
    WriteTone(folder_ / "Sounds" / "tone.wav", 0.5);
    engine::Resources::SetRoot(folder_);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    ::unsetenv("SDL_AUDIODRIVER");
    // With an error code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  std::filesystem::path folder_;
};

TEST_F(MixerAudio, LoopingSourcesPlayUntilStopped) {
  auto mixer = MixerAudioBackend::Open();
  ASSERT_TRUE(mixer) << "the dummy driver opens";
  engine::World world;
  auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
  music->clip = "Sounds/tone";
  // The tone lasts only half a second; looping keeps it from ending by itself between the checks.
  music->loop = true;
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::AudioSource>();
  // The same clip as the music, so the check below shows that playing is tracked by source and not
  // by clip.
  other->clip = "Sounds/tone";

  mixer->Play(*music);
  EXPECT_TRUE(mixer->IsPlaying(*music));
  EXPECT_FALSE(mixer->IsPlaying(*other)) << "only the source that was played";
  mixer->Play(*music);
  EXPECT_TRUE(mixer->IsPlaying(*music)) << "playing again restarts it";
  mixer->SetSourceVolume(*music);
  mixer->SetListenerVolume(0.5f);
  mixer->Stop(*music);
  EXPECT_FALSE(mixer->IsPlaying(*music));
  mixer->Stop(*music);  // stopping twice is harmless
}

TEST_F(MixerAudio, TheListenerVolumeScalesEverySourceButOnesThatIgnoreIt) {
  auto mixer = MixerAudioBackend::Open();
  ASSERT_TRUE(mixer);
  engine::World world;
  auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
  music->clip = "Sounds/tone";
  music->loop = true;
  music->ignoreListenerVolume = true;
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<engine::AudioSource>();
  effect->clip = "Sounds/tone";
  effect->loop = true;
  effect->volume = 0.5f;

  // Set before anything plays, so sources started later must pick it up too.
  mixer->SetListenerVolume(0);
  mixer->Play(*music);
  mixer->Play(*effect);
  EXPECT_EQ(mixer->MixerVolumeOf(*music), MIX_MAX_VOLUME);
  EXPECT_EQ(mixer->MixerVolumeOf(*effect), 0);
  mixer->SetListenerVolume(1);
  EXPECT_EQ(mixer->MixerVolumeOf(*music), MIX_MAX_VOLUME);
  // The effect was not touched since it started; the listener change alone has to reach a sound
  // already playing.
  EXPECT_EQ(mixer->MixerVolumeOf(*effect), MIX_MAX_VOLUME / 2);
  music->volume = 0.25f;
  mixer->SetListenerVolume(0.5f);
  mixer->SetSourceVolume(*music);
  // The two quarters come about differently: the music has its own 0.25 and ignores the listener,
  // while the effect has 0.5 * 0.5.
  EXPECT_EQ(mixer->MixerVolumeOf(*music), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(mixer->MixerVolumeOf(*effect), MIX_MAX_VOLUME / 4);
  mixer->Stop(*effect);
  // A source that is not playing has no mixer volume, and -1 sets that apart from a muted one at
  // 0.
  EXPECT_EQ(mixer->MixerVolumeOf(*effect), -1);
}

TEST_F(MixerAudio, MissingClipsAreReportedOnceAndSkipped) {
  auto mixer = MixerAudioBackend::Open();
  ASSERT_TRUE(mixer);
  engine::World world;
  auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source->clip = "Sounds/nothing";
  engine::LogCapture log;
  mixer->Play(*source);
  mixer->PlayOneShot("Sounds/nothing", 1);
  EXPECT_FALSE(mixer->IsPlaying(*source));
  // Play and PlayOneShot both ask for the missing clip, so a report for each call would make this
  // 2.
  int reports = 0;
  for (const auto& line : log.lines())
    reports += line.text.find("Sounds/nothing") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

TEST_F(MixerAudio, WithoutADeviceTheNullBackendStandsIn) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  auto backend = MixerAudioBackend::OpenOrNull();
  // The cast also gives null for an empty pointer, so this shows that callers get a usable backend
  // object.
  EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(log.lines().size(), 1u) << "one line says why";
}

}  // namespace
}  // namespace frontend::sdl
