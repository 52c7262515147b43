// Both binaries' command lines: help, and bad arguments refused with a message and exit 2.
#include <gtest/gtest.h>

#include "e2e_paths.h"
#include "run_program.h"

namespace e2e {
namespace {

TEST(CommandLine, EveryBinaryAnswersItsVersion) {
  // The names end in a space because the version is appended directly. The comparison is exact, so
  // extra output on this stream fails the test.
  const std::pair<std::string, std::string> binaries[] = {
      {kGame, "crumblix "}, {kSim, "crumblix-sim "}, {CRUMBLIX_DEVSERVER_BINARY, "crumblix-devserver "}};
  for (const auto& [program, name] : binaries) {
    SCOPED_TRACE(name);
    ProgramResult run = RunProgram(program, {"--version"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, name + CRUMBLIX_VERSION + "\n");
  }
}

TEST(CommandLine, HelpDescribesTheCommands) {
  const struct {
    const char* name;
    // Refers to one of the path constants, which live as long as the program, so the table holds
    // no copy.
    const std::string& program;
    std::vector<std::string> arguments;
    std::vector<std::string> mentions;
  } cases[] = {
      {"sim", kSim, {"--help"}, {"screenshot", "--resources"}},
      {"sim screenshot",
       kSim,
       {"screenshot", "--help"},
       {"--scene", "--out", "--frames", "--width", "--height"}},
      {"game", kGame, {"--help"}, {"--resources", "--data-dir", "--scene"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult run = RunProgram(c.program, c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Help is expected on standard output, while the messages for bad arguments below go to
    // standard error.
    for (const auto& word : c.mentions)
      EXPECT_NE(run.out.find(word), std::string::npos) << word << "\n" << run.out;
  }
}

TEST(CommandLine, BadArgumentsExitWithTwoAndSayWhy) {
  const struct {
    const char* name;
    const std::string& program;
    std::vector<std::string> arguments;
    // The message must name the option, value or folder at fault, so a general usage text without
    // it does not pass.
    const char* mention;  // in the message on standard error
  } cases[] = {
      {"sim without a subcommand", kSim, {}, "subcommand"},
      {"sim unknown subcommand", kSim, {"juggle"}, "juggle"},
      {"screenshot without a scene", kSim, {"screenshot", "--out", "/tmp/never.png"}, "--scene"},
      {"screenshot without a file", kSim, {"screenshot", "--scene", "splash"}, "--out"},
      {"negative frames",
       kSim,
       {"screenshot", "--scene", "splash", "--out", "/tmp/never.png", "--frames", "-3"},
       "--frames"},
      {"frames not a number",
       kSim,
       {"screenshot", "--scene", "splash", "--out", "/tmp/never.png", "--frames", "many"},
       "--frames"},
      {"zero width",
       kSim,
       {"screenshot", "--scene", "splash", "--out", "/tmp/never.png", "--width", "0"},
       "--width"},
      {"sim missing resources folder",
       kSim,
       {"screenshot", "--scene", "splash", "--out", "/tmp/never.png", "--resources", "/no/such/folder"},
       "/no/such/folder"},
      {"game unknown option", kGame, {"--fly"}, "--fly"},
      {"game unknown scene", kGame, {"--scene", "nowhere"}, "nowhere"},
      {"game missing resources folder", kGame, {"--resources", "/no/such/folder"}, "/no/such/folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No display: a wrongly accepted game command line fails instead of opening a window.
    ProgramResult run = RunProgram(c.program, c.arguments, {"SDL_VIDEODRIVER=none"});
    // Exactly 2 is required, which tells a refused command line apart from a crash or from a
    // failure later in the run.
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
    // The rows that name an output file all use this path, and it is checked after each row. A
    // file written by one wrongly accepted command therefore makes the later rows fail too, so
    // look at the first failing row. A file already there before the test has the same effect.
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
  }
}

}  // namespace
}  // namespace e2e
