// Boosters through crumblix-sim: stocks given with `progress --set`, spent by `play --begin` and
// the booster operation, and kept in the data folder across runs.
#include <gtest/gtest.h>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

json Progress(const std::string& dataDir, std::vector<std::string> settings = {}) {
  std::vector<std::string> arguments = {"--data-dir", dataDir, "progress"};
  for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
  ProgramResult run = RunProgram(kSim, arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.exitCode == 0 ? json::parse(run.out) : json();
}

int CountKinds(const json& state, const std::string& part) {
  int count = 0;
  for (const json& cell : state["cells"])
    if (cell["item"].is_object() && cell["item"]["type"].get<std::string>().find(part) != std::string::npos)
      ++count;
  return count;
}

const std::vector<std::string> kAllThree = {"--begin",
                                            "BEGIN_FIVE_MOVES,BEGIN_RAINBOW_BREAKER,BEGIN_BOMB_BREAKER"};

TEST(SimBoosters, StartBoostersAreAppliedAndSpentOnceThenRefusedWithoutStock) {
  ScratchFolder scratch("crumblix-e2e-begin");
  std::string data = scratch / "data";
  Progress(data, {"begin_five_moves=1", "begin_rainbow=1", "begin_bomb_breaker=1"});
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

  ProgramResult second = RunPlay(scratch, arguments);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  state = FinalState(second.out);
  EXPECT_EQ(EventsOf(state, "refused").size(), 3u);
  EXPECT_EQ(state["moveLeft"], opening["moveLeft"]);
  EXPECT_EQ(CountKinds(state, "BOMB_BREAKER"), 0);
  EXPECT_EQ(Progress(data)["begin_bomb_breaker"], 0);
}

TEST(SimBoosters, AnInPlayBoosterSpendsItsStockWhichTheNextRunSees) {
  ScratchFolder scratch("crumblix-e2e-booster-stock");
  std::string data = scratch / "data";
  Progress(data, {"single_breaker=2"});
  ProgramResult run = RunPlay(scratch, {"--level", "8", "--data-dir", data, "--trace"},
                              {R"({"op":"booster","type":"SINGLE_BREAKER","cells":[[4,4]]})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  EXPECT_TRUE(EventsOf(state, "refused").empty());
  EXPECT_FALSE(EventsOf(state, "destroy").empty());
  EXPECT_EQ(Progress(data)["single_breaker"], 1);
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
  for (const Case& c : cases) {
    ProgramResult run = RunProgram(kSim, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "d" / "cookie.dat"));
}

}  // namespace
}  // namespace e2e
