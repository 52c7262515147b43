// The level files in the map editor, as a designer uses it: every shipped level saved again by
// the editor reads the same, and a level changed there plays with the change. Both need the
// editor (Debian's tiled, which scripts/setup installs) and are skipped without it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "e2e/e2e_paths.h"
#include "e2e/run_program.h"
#include "e2e/sim_play.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The editor runs without a display.
const std::vector<std::string> kEditorEnvironment = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=/tmp"};

std::optional<std::string> Installed(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    fs::path candidate = fs::path(folder) / tool;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

void WriteJson(const fs::path& file, const json& value) {
  std::ofstream(file) << value.dump(1);
}

// Saves `from` again through the editor's command line into `to`.
void SaveInEditor(const std::string& tiled, const std::string& from, const std::string& to) {
  ProgramResult saved = RunProgram(tiled, {"--export-map", "json", from, to}, kEditorEnvironment);
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
}

TEST(LevelEditor, EveryShippedLevelSavedByTheEditorReadsTheSame) {
  if (!Installed("tiled") || !Installed("tmxrasterizer")) {
    GTEST_SKIP() << "the map editor (Debian package tiled, installed by scripts/setup) is not installed";
  }
  ScratchFolder scratch("crumblix-e2e-editor-round-trip");
  std::string script = (fs::path(kResources) / ".." / "scripts" / "levels" / "editor_round_trip.py").string();
  ProgramResult run =
      RunProgram(*Installed("python3"), {script, "--sim", kSim, "--out", scratch.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("all read the same"), std::string::npos) << run.out;
  // tmxrasterizer drew every level.
  for (int level : {1, 12, 100})
    EXPECT_TRUE(fs::file_size(scratch / ("png/" + std::to_string(level) + ".png")) > 0);
}

// A designer's change: a chocolate moved to the top-left cell, the moves typed as a number.
TEST(LevelEditor, ALevelChangedInTheEditorPlaysWithTheChange) {
  std::optional<std::string> tiled = Installed("tiled");
  if (!tiled)
    GTEST_SKIP() << "the map editor (Debian package tiled, installed by scripts/setup) is not installed";
  ScratchFolder scratch("crumblix-e2e-editor-change");
  SaveInEditor(*tiled, kResources + "/Levels/12.json", scratch / "opened.json");
  json map = ReadJson(scratch / "opened.json");
  ASSERT_TRUE(map["properties"].is_array()) << "the editor wrote its older form";
  constexpr int kChocolate = 14;  // chocolate_1's grid value
  json& items = map["layers"][2]["data"];
  ASSERT_EQ(map["layers"][2]["name"], "item_layer");
  size_t from = 0;
  while (from < items.size() && items[from] != kChocolate) ++from;
  ASSERT_LT(from, items.size());
  std::swap(items[0], items[from]);
  for (json& property : map["properties"]) {
    if (property["name"] == "moves") property = {{"name", "moves"}, {"type", "int"}, {"value", 30}};
  }
  WriteJson(scratch / "changed.json", map);
  SaveInEditor(*tiled, scratch / "changed.json", scratch / "12.json");

  ProgramResult run =
      RunPlay(scratch, {"--level-file", scratch / "12.json", "--seed", "5"}, {R"({"op":"dump"})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = StateLines(run.out).front();
  EXPECT_EQ(state["moveLeft"], 30);
  EXPECT_EQ(state["cells"][0]["item"]["type"], "CHOCOLATE_1_LAYER");
  EXPECT_NE(state["cells"][from]["item"]["type"], "CHOCOLATE_1_LAYER");
}

}  // namespace
}  // namespace e2e
