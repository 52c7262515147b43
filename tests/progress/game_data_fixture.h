#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files.h"
#include "engine/game_object.h"
#include "support/scratch_folder.h"
#include "engine/world.h"
#include "progress/debug_menu.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"

namespace progress {

// A headless world with the data folder in a scratch folder. Restart() ends the run and
// begins a new one on the same folder, as quitting and relaunching the game would.
class GameDataTest : public ::testing::Test {
 protected:
  GameDataTest() {
    DebugMenu::Reset();
    engine::DataFolder::SetPath(folder_.path());
    world_.emplace();
  }
  ~GameDataTest() override {
    world_.reset();
    engine::DataFolder::SetPath({});
    DebugMenu::Reset();
  }

  void Restart() {
    world_.reset();
    world_.emplace();
  }

  // A GameData on its own object; `setUp` runs before it starts, like values set on the
  // scene object. Started by one frame.
  template <class SetUp>
  GameData* StartGameData(SetUp setUp) {
    GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    setUp(*data);
    world_->Step();
    return data;
  }
  GameData* StartGameData() {
    return StartGameData([](GameData&) {});
  }

  std::filesystem::path FilePath() const { return folder_ / "cookie.dat"; }

  void WriteFile(const std::string& bytes) {
    ASSERT_TRUE(engine::files::WriteFileAtomically(FilePath(), bytes));
  }
  void WriteProgress(const PlayerProgress& progress) {
    WriteFile(NrbfStringFile::Encode(WriteProgressJson(progress)));
  }

  // The JSON text in the file; fails the test when the file is missing or not decodable.
  std::string StoredJson() const {
    std::optional<std::string> bytes = engine::files::ReadFile(FilePath());
    if (!bytes) {
      ADD_FAILURE() << "no progress file";
      return {};
    }
    NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(*bytes);
    EXPECT_TRUE(decoded) << decoded.error;
    return decoded.text.value_or("");
  }
  PlayerProgress StoredProgress() const {
    ParsedProgress parsed = ParseProgressJson(StoredJson());
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed.progress.value_or(PlayerProgress{});
  }

  engine::World& world() { return *world_; }
  const crumblix_test::ScratchFolder& folder() const { return folder_; }

 private:
  crumblix_test::ScratchFolder folder_;
  std::optional<engine::World> world_;
};

}  // namespace progress
