// crumblix-sim check-levels, run as a whole program: every file of a folder is loaded and built.
#include <gtest/gtest.h>

#include "e2e_paths.h"
#include "run_program.h"

namespace e2e {
namespace {

const std::string kFolderWithOneBad = std::string(CRUMBLIX_TEST_FIXTURES) + "/sim/check_levels";

TEST(SimCheckLevels, ReportsEachBadFileAndExitsWithOneWhenAnyIsBad) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> mentions;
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
    std::vector<std::string> arguments{"check-levels"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramResult run = RunProgram(kSim, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    for (const auto& word : c.mentions) EXPECT_NE(run.out.find(word), std::string::npos) << run.out;
    for (const auto& word : c.absent) EXPECT_EQ(run.out.find(word), std::string::npos) << run.out;
  }
}

TEST(SimCheckLevels, AFolderThatIsNotThereIsABadArgument) {
  ProgramResult run = RunProgram(kSim, {"check-levels", "/no/such/folder"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("/no/such/folder"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
