#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/audio.h"
#include "engine/player_prefs.h"
#include "engine/world.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/audio_switches.h"
#include "popups/audio/background_music.h"
#include "support/scratch_folder.h"

namespace popups {

// A world with the recording audio backend, a preference store of its own (both switches on)
// and the two players created on demand.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::PlayerPrefs::SetInt(kSoundOnKey, 1);
    engine::PlayerPrefs::SetInt(kMusicOnKey, 1);
    engine::AudioBackend::SetCurrent(backend_);
    StartWorld();
  }
  ~AudioTest() override {
    world_.reset();
    engine::AudioBackend::SetCurrent(nullptr);
    engine::AudioListener::SetVolume(1);
  }

  // A new run of the game: the old world is gone and the store is read back from its file.
  void Restart() {
    engine::PlayerPrefs::Save();
    world_.reset();
    engine::PlayerPrefs::LoadFrom(folder_.path());
    backend_->Clear();
    StartWorld();
  }

  void Seconds(float seconds) { world_->StepFrames(static_cast<int64_t>(seconds * 60)); }
  AudioManager& audio() { return *AudioManager::instance(); }
  BackgroundMusic& music() { return *BackgroundMusic::instance(); }
  size_t TimesPlayed(const std::string& clip) const {
    size_t count = 0;
    for (const auto& played : backend_->played()) count += played.clip == clip ? 1 : 0;
    return count;
  }

  crumblix_test::ScratchFolder folder_;
  std::shared_ptr<engine::NullAudioBackend> backend_ = std::make_shared<engine::NullAudioBackend>();
  std::optional<engine::World> world_;

 private:
  void StartWorld() {
    AudioManager::_destroyedTime = -1;
    BackgroundMusic::_destroyedTime = -1;
    world_.emplace();
    world_->Step();
  }
};

}  // namespace popups
