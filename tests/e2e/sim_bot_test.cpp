// crumblix-sim bot, run as a whole program: refusals, figures that follow from the seed alone
// whatever the thread count, and the designer's report.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "e2e_paths.h"
#include "png_image.h"
#include "run_program.h"

namespace e2e {
namespace {

// Runs the simulator's bot command as a separate process and judges it by exit code, output
// streams and the files it writes. Refused requests are checked by their message on standard
// error, played ones by the JSON document on standard output. That document is compared between
// thread counts once WithoutSpeed has dropped the timing. For the report, ReadAll and ReadPng load
// the written text and chart from the scratch folder.
std::string ReadAll(const std::string& path) {
  // A file that cannot be opened reads as an empty string, so the text checks that follow fail.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SimBot, RefusesImpossibleRequestsWithExitTwo) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    // Text that standard error must contain, tying the refusal to the faulty argument.
    const char* mention;
  } cases[] = {
      {"no level", {"--games", "1"}, "--level"},
      {"no games", {"--level", "1"}, "--games"},
      {"no games at all", {"--level", "1", "--games", "0"}, "--games"},
      {"a backwards range", {"--levels", "5-2", "--games", "1"}, "A-B"},
      {"a range that is no range", {"--levels", "x", "--games", "1"}, "A-B"},
      {"two level choices", {"--level", "1", "--levels", "1-2", "--games", "1"}, "only one"},
      {"an unknown policy", {"--level", "1", "--games", "1", "--policy", "clever"}, "--policy"},
      {"an unknown setting", {"--level", "1", "--games", "1", "--set", "noSuchField=1"}, "noSuchField"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"bot"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramResult run = RunProgram(kSim, arguments);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
    // Nothing may reach standard output, where a caller would expect results.
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

// The JSON document without the wall-clock figures, which differ between any two runs.
nlohmann::json WithoutSpeed(const std::string& out) {
  nlohmann::json document = nlohmann::json::parse(out);
  for (auto& level : document["levels"]) level.erase("speed");
  return document;
}

TEST(SimBot, TheSameSeedGivesTheSameFiguresWhateverTheThreadCount) {
  // Five games do not divide evenly among three threads, so the split differs from the
  // single-threaded run.
  std::vector<std::string> common{"bot",    "--level", "2",      "--games",  "5",
                                  "--seed", "7",       "--json", "--policy", "greedy"};
  auto withThreads = [&common](const char* threads) {
    std::vector<std::string> arguments = common;
    arguments.insert(arguments.end(), {"--threads", threads});
    return RunProgram(kSim, arguments);
  };
  ProgramResult one = withThreads("1");
  ProgramResult three = withThreads("3");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(three.exitCode, 0) << three.err;
  // Parsing throws on anything but JSON, so both exit codes are asserted first.
  nlohmann::json document = WithoutSpeed(one.out);
  EXPECT_EQ(WithoutSpeed(three.out), document);
  const nlohmann::json& level = document["levels"][0];
  EXPECT_EQ(level["games"], 5);
  int stars = 0;
  // Stars maps a star count to the number of games that ended with it. Each game belongs to one
  // count, so the sum must give back the 5 games asked for.
  for (const auto& [count, games] : level["stars"].items()) stars += games.get<int>();
  EXPECT_EQ(stars, 5);
  // Rules out two runs that agree merely because no move was played.
  EXPECT_GT(level["movesPlayed"].get<int>(), 0);
}

TEST(SimBot, ReportListsMissingLevelsAndDrawsTheChart) {
  ScratchFolder folder("crumblix-sim-bot-report");
  ProgramResult run =
      RunProgram(kSim, {"bot", "--levels", "99-101", "--games", "2", "--report", folder / "report"});
  // A level that does not exist is no error: the run exits with 0 and reports level 101 as
  // missing.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The table on standard output names the missing level too.
  EXPECT_NE(run.out.find("101  missing"), std::string::npos) << run.out;
  std::string markdown = ReadAll(folder / "report/report.md");
  for (const char* mention : {"| 99 |", "| 100 |", "| 101 | missing", "winrate.png", "Win rate"})
    EXPECT_NE(markdown.find(mention), std::string::npos) << mention << "\n" << markdown;
  std::string error;
  // Level 101 keeps its slot in the chart though it has no games: 3 x 300 = 900 pixels, plus 120
  // for the margins, gives the width of 1020.
  std::optional<PngImage> chart = ReadPng(folder / "report/winrate.png", &error);
  // The optional is empty when reading failed, so it is checked before the sizes are read through
  // it.
  ASSERT_TRUE(chart) << error;
  // Three level slots of 300 pixels between the axis margins; two panels.
  EXPECT_EQ(chart->width, 1020);
  EXPECT_EQ(chart->height, 740);
}

}  // namespace
}  // namespace e2e
