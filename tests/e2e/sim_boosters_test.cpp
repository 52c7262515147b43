// Boosters through crumblix-sim: stocks given with `progress --set`, spent by `play --begin` and
// the booster operation, and kept in the data folder across runs.
#include <gtest/gtest.h>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

// Checks booster stocks across separate simulator processes whose only link is the data folder. A
// test first writes a stock with Progress, then plays with RunPlay on the same folder, and calls
// Progress again without settings to read what is left. What the boosters did to the board is read
// from the final state and its trace events. Where moves matter, a plain run without the data
// folder gives the count to compare with.
json Progress(const std::string& dataDir, std::vector<std::string> settings = {}) {
  std::vector<std::string> arguments = {"--data-dir", dataDir, "progress"};
  // Several settings become several flags, one --set before each key=value pair.
  for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
  ProgramResult run = RunProgram(kSim, arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // After a failed run the result is null JSON, so the caller's comparisons fail instead of the
  // parser throwing on error output.
  return run.exitCode == 0 ? json::parse(run.out) : json();
}

// Matches part of the type name, so BOMB_BREAKER also counts COOKIE_2_BOMB_BREAKER whatever its
// colour. Cells whose item is not an object are passed over before the type is looked up.
int CountKinds(const json& state, const std::string& part) {
  int count = 0;
  for (const json& cell : state["cells"])
    if (cell["item"].is_object() && cell["item"]["type"].get<std::string>().find(part) != std::string::npos)
      ++count;
  return count;
}

// The three boosters travel as one comma-separated argument after the flag.
const std::vector<std::string> kAllThree = {"--begin",
                                            "BEGIN_FIVE_MOVES,BEGIN_RAINBOW_BREAKER,BEGIN_BOMB_BREAKER"};

TEST(SimBoosters, StartBoostersAreAppliedAndSpentOnceThenRefusedWithoutStock) {
  ScratchFolder scratch("crumblix-e2e-begin");
  std::string data = scratch / "data";
  Progress(data, {"begin_five_moves=1", "begin_rainbow=1", "begin_bomb_breaker=1"});
  // Played without boosters, to learn the level's own move count instead of writing it into the
  // test.
  json opening = FinalState(RunPlay(scratch, {"--level", "8"}).out);

  std::vector<std::string> arguments = {"--level", "8", "--data-dir", data, "--trace"};
  arguments.insert(arguments.end(), kAllThree.begin(), kAllThree.end());
  ProgramResult first = RunPlay(scratch, arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  json state = FinalState(first.out);
  EXPECT_EQ(state["moveLeft"], opening["moveLeft"].get<int>() + 5);
  EXPECT_EQ(CountKinds(state, "RAINBOW"), 1);
  EXPECT_EQ(CountKinds(state, "BOMB_BREAKER"), 1);
  EXPECT_TRUE(EventsOf(state, "refused").empty());
  json stored = Progress(data);
  for (const char* key : {"begin_five_moves", "begin_rainbow", "begin_bomb_breaker"})
    EXPECT_EQ(stored[key], 0) << key;

  // The same command on the same folder, where the stocks are now 0. The run still exits with 0,
  // as a refused booster is reported as an event and play goes on.
  ProgramResult second = RunPlay(scratch, arguments);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  state = FinalState(second.out);
  EXPECT_EQ(EventsOf(state, "refused").size(), 3u);
  EXPECT_EQ(state["moveLeft"], opening["moveLeft"]);
  EXPECT_EQ(CountKinds(state, "BOMB_BREAKER"), 0);
  // A refusal must not push the stock below zero.
  EXPECT_EQ(Progress(data)["begin_bomb_breaker"], 0);
}

TEST(SimBoosters, AnInPlayBoosterSpendsItsStockWhichTheNextRunSees) {
  ScratchFolder scratch("crumblix-e2e-booster-stock");
  std::string data = scratch / "data";
  // Starting from 2 tells spending one (1 left) from emptying the stock (0 left).
  Progress(data, {"single_breaker=2"});
  ProgramResult run = RunPlay(scratch, {"--level", "8", "--data-dir", data, "--trace"},
                              {R"({"op":"booster","type":"SINGLE_BREAKER","cells":[[4,4]]})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  EXPECT_TRUE(EventsOf(state, "refused").empty());
  EXPECT_FALSE(EventsOf(state, "destroy").empty());
  EXPECT_EQ(Progress(data)["single_breaker"], 1);
}

// The oven exchanges two pieces as no move: nothing is spent but its stock, two breakers it puts
// anywhere do not combine, and a line it makes is the cascade's, which places the breaker by the
// line's own rule (a row of four: a column breaker on its leftmost piece) and scores its first
// pass x 0.
TEST(SimBoosters, TheOvensExchangeSpendsNoMoveAndLeavesItsLinesToTheCascade) {
  ScratchFolder scratch("crumblix-e2e-oven");
  const std::string oven = R"({"op":"booster","type":"OVEN_BREAKER","cells":[[1,3],[7,2]]})";
  struct Case {
    const char* name;
    std::vector<std::string> script;
    // True when the exchange completes a line. In the second case row 1 holds COOKIE_1 at columns
    // 1, 2 and 4; the oven brings a fourth from (7, 2) to (1, 3), filling columns 1 to 4.
    bool makesLine;
  } cases[] = {
      {"two breakers far apart",
       {PutLine(1, 3, "COOKIE_1_COLUMN_BREAKER"), PutLine(7, 2, "COOKIE_2_ROW_BREAKER"), oven},
       false},
      {"a row of four",
       {PutLine(1, 1, "COOKIE_1"), PutLine(1, 2, "COOKIE_1"), PutLine(1, 3, "COOKIE_4"),
        PutLine(1, 4, "COOKIE_1"), PutLine(7, 2, "COOKIE_1"), oven},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A data folder per case, so each starts with its own single oven.
    std::string data = scratch / c.name;
    Progress(data, {"oven_breaker=1"});
    // Same level and seed without the oven: its move count must equal that of the oven run.
    ProgramResult opening = RunPlay(scratch, {"--level", "8", "--seed", "3"});
    ProgramResult run =
        RunPlay(scratch, {"--level", "8", "--seed", "3", "--data-dir", data, "--trace"}, c.script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json state = FinalState(run.out);
    EXPECT_TRUE(EventsOf(state, "refused").empty()) << run.err;
    EXPECT_EQ(state["moveLeft"], FinalState(opening.out)["moveLeft"]);
    EXPECT_EQ(Progress(data)["oven_breaker"], 0);
    // No blast in either case: the two exchanged breakers neither combine nor go off.
    EXPECT_TRUE(EventsOf(state, "blast").empty());
    std::vector<json> swaps = EventsOf(state, "swap");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0]["by"], "oven");
    std::vector<json> made;
    // Pieces are created for other reasons too; "successor" marks the breaker a line leaves
    // behind.
    for (const json& event : EventsOf(state, "create"))
      if (event["why"] == "successor") made.push_back(event);
    std::vector<json> scores = EventsOf(state, "score");
    if (!c.makesLine) {
      EXPECT_TRUE(made.empty());
      EXPECT_TRUE(scores.empty());
      // Without a line there is no breaker and no score to look at.
      continue;
    }
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made[0]["cell"], json::array({1, 1}));
    EXPECT_EQ(made[0]["kind"], "COOKIE_1_COLUMN_BREAKER");
    // Four pieces in the row, so at least four scores, the first four worth 0. Later ones are left
    // open, since the cascade may go on.
    ASSERT_GE(scores.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(scores[k]["delta"], 0) << k;
  }
}

TEST(SimBoosters, BadStartBoostersAndProgressSettingsAreRefusedWithTheirReason) {
  ScratchFolder scratch("crumblix-e2e-begin-bad");
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  } cases[] = {
      {{"play", "--level", "8", "--begin", "BEGIN_TEN_MOVES"}, "BEGIN_TEN_MOVES"},
      {{"play", "--level", "8", "--begin", "SINGLE_BREAKER"}, "not a start-of-level booster"},
      {{"--data-dir", scratch / "d", "progress", "--set", "hammer=3"}, "unknown key"},
      {{"--data-dir", scratch / "d", "progress", "--set", "player_coin=-4"}, "whole number"},
  };
  // A refusal takes both the exit code 2 and a message naming the reason, so a failure for another
  // cause does not pass.
  for (const Case& c : cases) {
    ProgramResult run = RunProgram(kSim, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Both progress cases point at folder d, and neither may leave a save file there.
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "d" / "cookie.dat"));
}

}  // namespace
}  // namespace e2e
