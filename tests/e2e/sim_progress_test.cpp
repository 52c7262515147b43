// The player's progress across runs of crumblix-sim: a won level is stored in the data folder,
// `progress` prints it, and a later run starts from it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Whatever makes the file damaged, `progress` keeps it aside as the game does, so that neither
// calls it "no progress" while the other calls it damaged; the next run starts afresh.
TEST(SimProgress, ADamagedProgressFileIsKeptAsideAsTheGameKeepsIt) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    void (*make)(const fs::path& file);
  } cases[] = {
      {"bad contents", [](const fs::path& file) { std::ofstream(file) << "not a progress file"; }},
      {"a dangling link", [](const fs::path& file) { fs::create_symlink(file.string() + ".gone", file); }},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch("crumblix-e2e-progress-aside");
    fs::path file = scratch.path() / "data" / "cookie.dat";
    fs::create_directories(file.parent_path());
    c.make(file);
    ProgramResult run = Progress(scratch / "data");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cookie.dat.damaged-1"), std::string::npos) << run.err;
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::not_found);
    EXPECT_NE(fs::symlink_status(file.string() + ".damaged-1").type(), fs::file_type::not_found);
    ProgramResult again = Progress(scratch / "data");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.err.find("no progress file"), std::string::npos) << again.err;
  }
}

// A save killed half-way leaves its temporary file; the store removes it when it opens, here
// through `progress` alone, not only after a later play.
TEST(SimProgress, OpeningTheStoreRemovesTheTemporaryOfAKilledSave) {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // its pid now belongs to no running process
  ScratchFolder scratch("crumblix-e2e-progress-leftover");
  std::filesystem::path data = scratch.path() / "data";
  std::filesystem::create_directories(data);
  std::filesystem::path leftover = data / ("cookie.dat.tmp-" + std::to_string(child) + "-0");
  std::ofstream(leftover) << "half a save";
  ProgramResult run = Progress(data);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

}  // namespace
}  // namespace e2e
