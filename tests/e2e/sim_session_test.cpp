// crumblix-sim session: the whole game from the splash, driven by a script; each run of the
// game a process of its own, restarts on the same data folder, refusals as events.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

TEST(SimSession, TheSameScriptPrintsTheSameBytesAcrossRestarts) {
  const std::vector<std::string> script = {R"({"op":"dump"})", R"({"op":"tap","object":"NoSuchButton"})",
                                           R"({"op":"wait","seconds":2})", R"({"op":"restart","after":90})",
                                           R"({"op":"away","seconds":30})"};
  std::vector<std::string> outputs;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ScratchFolder scratch("sim-session-replay-" + std::to_string(attempt));
    ProgramResult run = RunSession(scratch, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    outputs.push_back(run.out);
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  std::vector<json> states = StateLines(outputs[0]);
  ASSERT_EQ(states.size(), 2u);
  json final = states.back();
  EXPECT_EQ(final["status"], "done");
  EXPECT_EQ(final["life"], 2) << "the restart started a second run of the game";
  std::vector<json> refused = EventsOf(final, "refused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0]["object"], "NoSuchButton");
  EXPECT_EQ(EventsOf(final, "restart").size(), 1u);
  EXPECT_EQ(EventsOf(final, "away").size(), 1u);
  // The wall clock moved on by the time the game was closed and the player was away.
  EXPECT_GT(final["now"].get<std::string>(), "2026-01-01 12:02:00");
}

TEST(SimSession, ABadScriptIsRefusedWithTheLineAndTheReason) {
  ScratchFolder scratch("sim-session-bad");
  struct Case {
    std::string line;
    std::string says;
  };
  for (const Case& c : {Case{R"({"op":"fly"})", "unknown operation"}, Case{R"({"op":"tap"})", "object"},
                        Case{R"({"op":"wait","seconds":-1})", "seconds"}, Case{"{", "JSON"}}) {
    SCOPED_TRACE(c.line);
    ProgramResult run = RunSession(scratch, {R"({"op":"dump"})", c.line});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// A data folder that cannot be written (here: below a plain file, which no user can get round):
// the run plays, but says that the player's data is lost.
TEST(SimSession, ALostSaveHasItsOwnExitStatus) {
  ScratchFolder scratch("sim-lost-save");
  { std::ofstream(scratch / "file") << "x"; }
  std::string data = scratch / "file/data";
  { std::ofstream(scratch / "empty.jsonl") << ""; }
  ProgramResult session =
      RunProgram(kSim, {"session", "--data-dir", data, "--script", scratch / "empty.jsonl"});
  EXPECT_EQ(session.exitCode, 4) << session.err;
  ProgramResult play = RunPlay(scratch, {"--level", "8", "--data-dir", data}, {R"({"op":"dump"})"});
  EXPECT_EQ(play.exitCode, 4) << play.err;
  EXPECT_NE(play.err.find("could not be saved"), std::string::npos) << play.err;
}

// The player is told too: the map opens with the notice, which the player closes.
TEST(SimSession, ALostSaveIsToldToThePlayerOnTheMap) {
  ScratchFolder scratch("sim-lost-save-notice");
  { std::ofstream(scratch / "file") << "x"; }
  std::vector<std::string> script = {R"({"op":"dump"})", R"({"op":"tap","object":"SaveLostCloseButton"})",
                                     R"({"op":"dump"})"};
  {
    std::ofstream out(scratch / "notice.jsonl");
    for (const auto& line : script) out << line << '\n';
  }
  ProgramResult run = RunProgram(
      kSim, {"session", "--data-dir", scratch / "file/data", "--script", scratch / "notice.jsonl"});
  EXPECT_EQ(run.exitCode, 4) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_GE(states.size(), 2u) << run.out;
  EXPECT_EQ(states[0]["scene"], "MapScene");
  EXPECT_EQ(states[0]["popups"], json::array({"SaveLostPopup(Clone)"}));
  EXPECT_EQ(states[1]["popups"], json::array());
}

// A new player plays the first three levels from the map, their tutorials included, and wins
// each: the win popup's button leads back to the map, which opens the next level's popup.
TEST(SimSession, ANewPlayerWinsTheFirstThreeLevelsInARow) {
  std::vector<std::string> script = {R"({"op":"tap","object":"Level1"})"};
  for (int level = 1; level <= 3; ++level) {
    script.push_back(R"({"op":"tap","object":"PlayButton"})");
    script.push_back(R"({"op":"autoplay"})");
    script.push_back(R"({"op":"tap","object":"ContinueButton"})");
  }
  ScratchFolder scratch("sim-session-three-levels");
  ProgramResult run = RunSession(scratch, script, {"--seed", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json final = FinalState(run.out);
  EXPECT_TRUE(EventsOf(final, "refused").empty()) << run.err;
  EXPECT_EQ(final["scene"], "MapScene");
  EXPECT_EQ(final["popups"], json::array({"LevelPopup(Clone)"}));
  EXPECT_EQ(final["progress"]["openedLevel"], 4);
  for (const char* level : {"1", "2", "3"}) EXPECT_GE(final["progress"]["stars"].value(level, 0), 1) << level;
  EXPECT_EQ(final["map"]["current"], 4);
  EXPECT_EQ(final["lives"]["life"], 5) << "a won level gives its life back";
}

// Lives as a player lives them: one spent on entering a level stays spent through a crash, a
// refill bought with coins stays bought, and time away refills them.
TEST(SimSession, LivesSurviveCrashesAndRefillWhileThePlayerIsAway) {
  ScratchFolder scratch("sim-session-lives");
  ProgramResult coins =
      RunProgram(kSim, {"progress", "--data-dir", scratch / "data", "--set", "player_coin=500"});
  ASSERT_EQ(coins.exitCode, 0) << coins.err;
  const std::vector<std::string> script = {R"({"op":"tap","object":"Level1"})",
                                           R"({"op":"tap","object":"PlayButton"})",
                                           R"({"op":"back"})",
                                           R"({"op":"tap","object":"QuitButton"})",
                                           R"({"op":"kill","after":0})",
                                           R"({"op":"dump"})",
                                           R"({"op":"tap","object":"LifeButton"})",
                                           R"({"op":"tap","object":"RecoveryButton"})",
                                           R"({"op":"kill","after":10})",
                                           R"({"op":"dump"})",
                                           R"({"op":"tap","object":"Level1"})",
                                           R"({"op":"tap","object":"PlayButton"})",
                                           R"({"op":"back"})",
                                           R"({"op":"tap","object":"QuitButton"})",
                                           R"({"op":"away","seconds":1800})",
                                           R"({"op":"dump"})",
                                           R"({"op":"restart","after":0})"};
  ProgramResult run = RunSession(scratch, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_TRUE(EventsOf(states.back(), "refused").empty()) << run.err;
  EXPECT_EQ(states[0]["lives"]["life"], 4) << "the spent life outlived the crash";
  EXPECT_EQ(states[1]["lives"]["life"], 5) << "the bought refill outlived the crash";
  EXPECT_LT(states[1]["progress"]["coins"].get<int>(), 500);
  EXPECT_EQ(states[2]["lives"]["life"], 5) << "30 minutes away gave the spent life back";
  EXPECT_EQ(states[3]["lives"]["life"], 5);
  EXPECT_EQ(states[3]["life"], 4);
}

}  // namespace
}  // namespace e2e
