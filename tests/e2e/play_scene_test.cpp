// The play scene from the command line: the sim draws a chosen level, and both binaries refuse
// a level that cannot be played.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "e2e_paths.h"
#include "png_image.h"
#include "run_program.h"

namespace e2e {
namespace {

std::optional<PngImage> ShootLevel(const ScratchFolder& scratch, const std::string& level, std::string* err) {
  std::string out = scratch / ("level-" + level + ".png");
  ProgramResult run = RunProgram(kSim, {"screenshot", "--scene", "PlayScene", "--level", level, "--out", out,
                                        "--resources", kResources, "--verbose"});
  *err = run.err;
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string error;
  auto image = ReadPng(out, &error);
  EXPECT_TRUE(image) << error;
  return image;
}

int Brightness(const PngImage& image, int x, int y) {
  auto p = image.At(x, y);
  return p.r + p.g + p.b;
}

TEST(PlayScene, TheSimDrawsTheChosenLevel) {
  ScratchFolder scratch("crumblix-e2e-play-shot");
  std::string err1, err2;
  auto level1 = ShootLevel(scratch, "1", &err1);
  auto level2 = ShootLevel(scratch, "2", &err2);
  ASSERT_TRUE(level1 && level2);
  for (const std::string& err : {err1, err2}) {
    EXPECT_EQ(err.find("not found"), std::string::npos) << "every board picture is there:\n" << err;
    EXPECT_EQ(err.find("error"), std::string::npos) << err;
  }
  EXPECT_EQ(level1->width, 540);
  EXPECT_EQ(level1->height, 960);
  std::set<uint32_t> colours;
  for (int y = 0; y < level1->height; y += 7) {
    for (int x = 0; x < level1->width; x += 7) {
      auto p = level1->At(x, y);
      colours.insert(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 200u) << "a board of pieces, not a flat fill";
  EXPECT_EQ(level1->At(0, 0).a, 255) << "opaque";
  // The pale floor stands out from the background: above the board it is background, and the
  // corner of a tile in the middle row is floor on both levels.
  EXPECT_LT(Brightness(*level1, 270, 60), 560);
  EXPECT_GT(Brightness(*level1, 246, 484), 600);
  EXPECT_GT(Brightness(*level2, 246, 484), 600);
  // Level 1 is nine cells wide, level 2 seven: the left column's floor is only on level 1.
  EXPECT_GT(Brightness(*level1, 31, 484), 600);
  EXPECT_LT(Brightness(*level2, 31, 484), 560);
}

TEST(PlayScene, ALevelThatCannotBePlayedIsRefused) {
  ScratchFolder scratch("crumblix-e2e-play-bad");
  // A resources folder whose level 5 is no level file at all.
  std::filesystem::create_directories(scratch.path() / "Levels");
  std::filesystem::copy_file(std::string(CRUMBLIX_TEST_FIXTURES) + "/levels/not_json.json",
                             scratch / "Levels/5.json");
  std::string out = scratch / "never.png";
  const struct {
    const char* name;
    const std::string& program;
    std::vector<std::string> arguments;
    std::vector<std::string> mentions;  // in the message on standard error
  } cases[] = {
      {"game, no such level",
       kGame,
       {"--level", "999", "--resources", kResources},
       {"999", "Levels/999.json"}},
      {"game, level zero", kGame, {"--level", "0"}, {"--level"}},
      {"game, level not a number", kGame, {"--level", "first"}, {"--level"}},
      {"game, level and another scene", kGame, {"--level", "1", "--scene", "splash"}, {"--level", "--scene"}},
      {"game, broken level file",
       kGame,
       {"--level", "5", "--resources", scratch.path().string()},
       {"Levels/5.json"}},
      {"sim, no such level",
       kSim,
       {"screenshot", "--scene", "PlayScene", "--level", "999", "--out", out, "--resources", kResources},
       {"999", "Levels/999.json"}},
      {"sim, broken level file",
       kSim,
       {"screenshot", "--scene", "PlayScene", "--level", "5", "--out", out, "--resources",
        scratch.path().string()},
       {"Levels/5.json"}},
      {"sim, level zero",
       kSim,
       {"screenshot", "--scene", "PlayScene", "--level", "0", "--out", out, "--resources", kResources},
       {"--level"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No display: a wrongly accepted game command line fails instead of opening a window.
    ProgramResult run = RunProgram(c.program, c.arguments, {"SDL_VIDEODRIVER=none"});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    for (const std::string& word : c.mentions) EXPECT_NE(run.err.find(word), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST(PlayScene, HelpOffersTheLevelOption) {
  for (const auto& [program, arguments] :
       {std::pair{kGame, std::vector<std::string>{"--help"}},
        std::pair{kSim, std::vector<std::string>{"screenshot", "--help"}}}) {
    ProgramResult run = RunProgram(program, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("--level"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace e2e
