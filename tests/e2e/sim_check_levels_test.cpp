// crumblix-sim check-levels, run as a whole program: every file of a folder is loaded and built.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e_paths.h"
#include "run_program.h"

namespace e2e {
namespace {

// The second case expects "2 level files" and "1 bad" from this folder, so adding or removing a
// fixture here means changing those numbers.
const std::string kFolderWithOneBad = std::string(CRUMBLIX_TEST_FIXTURES) + "/sim/check_levels";

TEST(SimCheckLevels, ReportsEachBadFileAndExitsWithOneWhenAnyIsBad) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> mentions;
    // Text that must not turn up in the output. A problem is reported as file name, colon,
    // message, so a missing ".json:" means that no file was reported.
    std::vector<std::string> absent;
  } cases[] = {
      {"the shipped levels", {}, 0, {"all good"}, {".json:"}},
      {"one bad fixture",
       {kFolderWithOneBad},
       1,
       {kFolderWithOneBad + "/short_item_layer.json: layer \"item_layer\" has 15 values", "2 level files",
        "1 bad"},
       {"2.json:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty list in the case passes no folder, which is how the first case reaches the shipped
    // levels.
    std::vector<std::string> arguments{"check-levels"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramResult run = RunProgram(kSim, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    for (const auto& word : c.mentions) EXPECT_NE(run.out.find(word), std::string::npos) << run.out;
    for (const auto& word : c.absent) EXPECT_EQ(run.out.find(word), std::string::npos) << run.out;
  }
}

// The designer's check is strict: every fixture but the good one is reported, those the game
// refuses and those it plays with a warning alike (the warning is the problem reported).
TEST(SimCheckLevels, ReportsWhatTheGameRefusesAndWhatItOnlyWarnsAbout) {
  const std::string folder = std::string(CRUMBLIX_TEST_FIXTURES) + "/levels";
  ProgramResult run = RunProgram(kSim, {"check-levels", folder});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    ++files;
    // The slash before and the colon after pin the whole name, so a report on not_good.json would
    // not count as one on good.json.
    bool reported = run.out.find("/" + name + ": ") != std::string::npos;
    EXPECT_EQ(reported, name != "good.json") << name;
  }
  // Each entry but good.json counts as bad: with 12 entries the summary has to say "11 bad".
  EXPECT_NE(run.out.find(std::to_string(files - 1) + " bad"), std::string::npos) << run.out;
  for (const char* warned :
       {"two_colours_with_weight.json: only 2 colours", "objective_of_four_parts.json: property \"target_1\"",
        "marker_outside_board.json: property \"collectible_collect_marker\" names column 4",
        "no_room_for_a_move.json: no three cells in a line"})
    EXPECT_NE(run.out.find(warned), std::string::npos) << warned;
}

TEST(SimCheckLevels, AFolderThatIsNotThereIsABadArgument) {
  ProgramResult run = RunProgram(kSim, {"check-levels", "/no/such/folder"});
  // Exit code 2 sets a bad argument apart from bad levels, which give 1, and the message is looked
  // for in the error output, not in the report.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("/no/such/folder"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
