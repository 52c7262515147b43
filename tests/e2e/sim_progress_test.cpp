// The player's progress across runs of crumblix-sim: a won level is stored in the data folder,
// `progress` prints it, and a later run starts from it.
#include <gtest/gtest.h>

#include <fstream>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

ProgramResult Progress(const std::string& dataDir) {
  return RunProgram(kSim, {"--data-dir", dataDir, "progress"});
}

TEST(SimProgress, AWonLevelIsStoredAndTheNextRunSeesIt) {
  ScratchFolder scratch("crumblix-e2e-progress");
  std::string data = scratch / "data";
  ProgramResult nothing = Progress(data);
  ASSERT_EQ(nothing.exitCode, 0) << nothing.err;
  EXPECT_NE(nothing.err.find("no progress file"), std::string::npos);
  EXPECT_EQ(json::parse(nothing.out)["opened_level"], 1);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "data" / "cookie.dat"));  // printing writes nothing

  ProgramResult won =
      RunPlay(scratch, {"--level", "1", "--level-file", kOneMoveWinsLevel, "--data-dir", data},
              {kSkipTutorialLine, SwapLine(0, 2, "RIGHT")});
  ASSERT_EQ(won.exitCode, 0) << won.err;
  json state = FinalState(won.out);
  ASSERT_EQ(state["status"], "won");
  EXPECT_EQ(
      state["progress"],
      json({{"openedLevel", 2}, {"coins", 0}, {"levelScore", state["score"]}, {"levelStar", state["star"]}}));

  ProgramResult stored = Progress(data);
  ASSERT_EQ(stored.exitCode, 0) << stored.err;
  json progress = json::parse(stored.out);
  EXPECT_EQ(progress["opened_level"], 2);
  // A new player holds one of each booster used during play, so that their tutorials can be
  // played through, and no start-of-level booster.
  for (const char* stock :
       {"single_breaker", "row_breaker", "column_breaker", "rainbow_breaker", "oven_breaker"})
    EXPECT_EQ(progress[stock], 1) << stock;
  for (const char* stock : {"begin_five_moves", "begin_rainbow", "begin_bomb_breaker"})
    EXPECT_EQ(progress[stock], 0) << stock;
  EXPECT_EQ(
      progress["level_statistics"],
      json::array({{{"level_number", 1}, {"level_score", state["score"]}, {"level_star", state["star"]}}}));

  // Losing the level in a second run keeps what the first one stored.
  ProgramResult lost = RunPlay(scratch, {"--level", "1", "--level-file", kOneMoveLevel, "--data-dir", data},
                               {kSkipTutorialLine, SwapLine(0, 2, "RIGHT")});
  ASSERT_EQ(lost.exitCode, 0) << lost.err;
  json second = FinalState(lost.out);
  EXPECT_EQ(second["status"], "lost");
  EXPECT_EQ(second["progress"], state["progress"]);
  EXPECT_EQ(Progress(data).out, stored.out);
}

TEST(SimProgress, ADamagedProgressFileIsReportedNotPrinted) {
  ScratchFolder scratch("crumblix-e2e-progress-damaged");
  std::filesystem::create_directories(scratch.path() / "data");
  std::ofstream(scratch.path() / "data" / "cookie.dat") << "not a progress file";
  ProgramResult run = Progress(scratch / "data");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("cookie.dat"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
