// crumblix-sim level, run as a whole program: what the game reads from level files, one line each.

#include <gtest/gtest.h>

#include "e2e/e2e_paths.h"
#include "e2e/run_program.h"
#include "e2e/sim_play.h"

namespace e2e {
namespace {

TEST(SimLevel, PrintsWhatTheGameReadsAndTheOpeningBoardOfEachFile) {
  const std::string good = kFixtures + "/levels/good.json";
  ProgramResult run = RunProgram(kSim, {"level", "--seed", "3", "--level-file", good, "--level-file",
                                        kFixtures + "/levels/no_moves.json", "--level", "12"});
  EXPECT_EQ(run.exitCode, 2) << run.err;  // one of them is refused
  std::vector<nlohmann::json> lines = StateLines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0]["file"], "Levels/12.json");
  EXPECT_EQ(lines[0]["level"]["moves"], 21);
  EXPECT_EQ(lines[0]["level"]["names"]["13"], "chocolate_1");
  EXPECT_EQ(lines[0]["opening"]["cells"].size(), 81u);
  EXPECT_EQ(lines[0]["opening"]["seed"], 3);
  EXPECT_EQ(lines[1]["file"], good);
  EXPECT_TRUE(lines[1].contains("opening"));
  EXPECT_NE(lines[2]["error"].get<std::string>().find("property \"moves\" must be at least 1"),
            std::string::npos);
  EXPECT_FALSE(lines[2].contains("level"));

  // Same files and seed, same bytes.
  ProgramResult again = RunProgram(kSim, {"level", "--seed", "3", "--level", "12"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  std::vector<nlohmann::json> againLines = StateLines(again.out);
  ASSERT_EQ(againLines.size(), 1u);
  EXPECT_TRUE(againLines.front() == lines[0]) << "the same level read twice differs";
}

}  // namespace
}  // namespace e2e
