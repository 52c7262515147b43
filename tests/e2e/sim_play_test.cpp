// crumblix-sim play, run as a whole program: scripted moves, their trace, the outcome of a level,
// settings, data folders and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

// The opening state of a level with no operations (the script is the empty standard input).
json Opening(const ScratchFolder& scratch, const std::vector<std::string>& arguments) {
  // A failed run is only noted here, because gtest's ASSERT macros cannot return from a function
  // with a result. If nothing was printed the caller gets a null state.
  ProgramResult run = RunPlay(scratch, arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return FinalState(run.out);
}

TEST(SimPlay, AScriptedSwapChangesTheStateAndReplaysByteForByte) {
  ScratchFolder scratch("crumblix-e2e-play-swap");
  json opening = Opening(scratch, {"--level", "1"});
  std::optional<Swap> swap = FindSwap(opening, true);
  // Must stop the test here, as the swap is dereferenced below.
  ASSERT_TRUE(swap);

  ProgramResult first = RunPlay(scratch, {"--level", "1", "--trace"}, {kSkipTutorialLine, swap->Line()});
  // The same arguments and script a second time: comparing the raw text also catches a change in
  // key order or number format that comparing parsed JSON would miss.
  ProgramResult second = RunPlay(scratch, {"--level", "1", "--trace"}, {kSkipTutorialLine, swap->Line()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  ASSERT_EQ(StateLines(first.out).size(), 1u);
  json state = FinalState(first.out);
  EXPECT_EQ(state["level"], 1);
  // No seed was given, so this pins the default one. The run with seed 2 below shows that the seed
  // decides the opening board.
  EXPECT_EQ(state["seed"], 1);
  EXPECT_EQ(state["status"], "settled");
  EXPECT_EQ(state["state"], "WAITING_USER_SWAP");
  EXPECT_EQ(state["moveLeft"], opening["moveLeft"].get<int>() - 1);
  EXPECT_GT(state["score"], 0);
  EXPECT_NE(state["cells"], opening["cells"]);

  json otherSeed = Opening(scratch, {"--level", "1", "--seed", "2"});
  EXPECT_NE(otherSeed["cells"], opening["cells"]);
  EXPECT_EQ(otherSeed["seed"], 2);
}

TEST(SimPlay, TheTraceListsTheMoveInTheOrderItHappened) {
  ScratchFolder scratch("crumblix-e2e-play-trace");
  std::optional<Swap> swap = FindSwap(Opening(scratch, {"--level", "1"}), true);
  ASSERT_TRUE(swap);
  ProgramResult run = RunPlay(scratch, {"--level", "1", "--trace"}, {kSkipTutorialLine, swap->Line()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  const json& events = state["events"];
  // Without a swap event the index ends at the size of the list and the first assertion stops the
  // test before it is used. At least two entries must come before the swap, so that the first
  // state and the waiting state are separate ones.
  size_t swapAt = 0;
  while (swapAt < events.size() && events[swapAt]["event"] != "swap") ++swapAt;
  ASSERT_LT(swapAt, events.size());
  ASSERT_GE(swapAt, 2u);
  EXPECT_EQ(events[0], json::parse(R"({"event":"state","frame":1,"state":"PREPARING_LEVEL"})"));
  EXPECT_EQ(events[swapAt - 1]["state"], "WAITING_USER_SWAP");  // the swap was taken while waiting
  EXPECT_EQ(events[swapAt]["from"], json::array({swap->i, swap->j}));
  EXPECT_EQ(events[swapAt]["stood"], true);
  EXPECT_EQ(EventsOf(state, "swap").size(), 1u);

  // Running values since the swap. Each score event must continue from the total before it: after
  // 30, a delta of 40 has to report 70.
  int destroyed = 0, score = 0, frame = 0;
  for (size_t k = swapAt + 1; k < events.size(); ++k) {
    const json& event = events[k];
    SCOPED_TRACE(event.dump());
    // Equal frames are allowed, since several things may happen in one frame; only going back is
    // wrong.
    EXPECT_GE(event["frame"], frame);
    frame = event["frame"];
    if (event["event"] == "destroy") {
      EXPECT_EQ(event["cause"], "match");
      ++destroyed;
    } else if (event["event"] == "score") {
      EXPECT_GE(destroyed, 3);  // a line is destroyed before it scores
      EXPECT_EQ(event["score"], score + event["delta"].get<int>());
      score = event["score"];
    } else if (event["event"] == "create") {
      EXPECT_EQ(event["why"], "refill");
      // New pieces may enter only after the first line of three is gone.
      EXPECT_GE(destroyed, 3);
    } else {
      // Any other kind of event fails here, so a new kind in this trace has to be added to the
      // list on purpose.
      EXPECT_TRUE(event["event"] == "collect" || event["event"] == "state");
    }
  }
  // Ties the trace to the state: points added without a score event after the swap would make the
  // two differ.
  EXPECT_EQ(score, state["score"]);
}

TEST(SimPlay, MovesThatSwapNothingLeaveTheBoardAsItWas) {
  ScratchFolder scratch("crumblix-e2e-play-edge");
  ProgramResult opening = RunPlay(scratch, {"--level", "1"}, {kSkipTutorialLine});
  // The baseline also skips the tutorial, so the two runs differ only in the edge swaps and the
  // idle time.
  json state = FinalState(opening.out);
  // Taken from the state, so the opposite corner stays right whatever size the level has.
  int last = state["row"].get<int>() - 1, right = state["column"].get<int>() - 1;
  // Each swap points off the board from a corner cell. The idle seconds at the end give any late
  // effect time to show, and the whole output is compared, moves and score included.
  ProgramResult run = RunPlay(
      scratch, {"--level", "1"},
      {kSkipTutorialLine, SwapLine(0, 0, "TOP"), SwapLine(0, 0, "LEFT"), SwapLine(last, right, "BOTTOM"),
       SwapLine(last, right, "RIGHT"), R"({"op":"idle","seconds":2})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, opening.out);
}

TEST(SimPlay, ASwapWithoutALineSlidesBackUnlessUndoIsSwitchedOff) {
  ScratchFolder scratch("crumblix-e2e-play-back");
  json opening = Opening(scratch, {"--level", "1"});
  std::optional<Swap> swap = FindSwap(opening, false);
  ASSERT_TRUE(swap);
  // By default the pieces return and the move is free. With checkSwap off the same swap stands and
  // costs one move.
  const struct {
    std::vector<std::string> settings;
    bool stood;
    int movesSpent;
  } cases[] = {{{}, false, 0}, {{"--set", "checkSwap=false"}, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stood);
    std::vector<std::string> arguments{"--level", "1", "--trace"};
    arguments.insert(arguments.end(), c.settings.begin(), c.settings.end());
    ProgramResult run = RunPlay(scratch, arguments, {kSkipTutorialLine, swap->Line()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json state = FinalState(run.out);
    std::vector<json> swaps = EventsOf(state, "swap");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0]["stood"], c.stood);
    EXPECT_EQ(state["moveLeft"], opening["moveLeft"].get<int>() - c.movesSpent);
    // The board is compared only for the swap that slid back, because one that stands leaves the
    // two pieces exchanged.
    if (!c.stood) {
      EXPECT_EQ(state["cells"], opening["cells"]);
    }
  }
}

TEST(SimPlay, SettingsReachTheGame) {
  ScratchFolder scratch("crumblix-e2e-play-set");
  json opening = Opening(scratch, {"--level", "1"});
  json bonus = Opening(scratch, {"--level", "1", "--set", "remote.level_1_more_moves=true"});
  EXPECT_EQ(bonus["moveLeft"], opening["moveLeft"].get<int>() + 10);
  // Level 2 with the same setting must keep its own number of moves, which shows that the bonus is
  // tied to level 1 and not added everywhere.
  json elsewhere = Opening(scratch, {"--level", "2", "--set", "remote.level_1_more_moves=true"});
  EXPECT_EQ(elsewhere["moveLeft"], Opening(scratch, {"--level", "2"})["moveLeft"]);

  std::optional<Swap> swap = FindSwap(opening, true);
  ASSERT_TRUE(swap);
  json plain = FinalState(RunPlay(scratch, {"--level", "1"}, {kSkipTutorialLine, swap->Line()}).out);
  // Doubling holds only if all points of this move scale with scoreItem. The equal cells show that
  // scoring does not influence which pieces fall in.
  json doubled = FinalState(
      RunPlay(scratch, {"--level", "1", "--set", "scoreItem=20"}, {kSkipTutorialLine, swap->Line()}).out);
  EXPECT_EQ(doubled["score"], 2 * plain["score"].get<int>());
  EXPECT_EQ(doubled["cells"], plain["cells"]);
}

TEST(SimPlay, TheLastMoveEndsTheLevelAndLaterSwapsAreIgnored) {
  ScratchFolder scratch("crumblix-e2e-play-end");
  const struct {
    // A reference is enough, as the level paths are constants that outlive this table.
    const std::string& level;
    const char* status;
  } cases[] = {{kOneMoveLevel, "lost"}, {kOneMoveWinsLevel, "won"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The top row blue, blue, green, blue becomes blue, blue, blue, green. This spends the only
    // move, so the level's goal alone decides between won and lost.
    ProgramResult once = RunPlay(scratch, {"--level-file", c.level}, {SwapLine(0, 2, "RIGHT")});
    ASSERT_EQ(once.exitCode, 0) << once.err;
    json state = FinalState(once.out);
    EXPECT_EQ(state["status"], c.status);
    EXPECT_EQ(state["state"], "OPENING_POPUP");
    EXPECT_EQ(state["moveLeft"], 0);
    EXPECT_EQ(state["level"], 99);

    // The second swap comes after the level has ended. Equal output shows that it is dropped
    // without an effect on moves, score or status.
    ProgramResult twice =
        RunPlay(scratch, {"--level-file", c.level}, {SwapLine(0, 2, "RIGHT"), SwapLine(1, 0, "RIGHT")});
    EXPECT_EQ(twice.out, once.out);
  }
}

TEST(SimPlay, PutReplacesAPieceWithoutACascadeAndDumpPrintsTheStateOfThatMoment) {
  ScratchFolder scratch("crumblix-e2e-play-put");
  json opening = Opening(scratch, {"--level-file", kOneMoveLevel});
  ProgramResult run =
      RunPlay(scratch, {"--level-file", kOneMoveLevel, "--trace"},
              {R"({"op":"dump"})", PutLine(1, 2, "COOKIE_3_BOMB_BREAKER"), R"({"op":"dump"})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> lines = StateLines(run.out);
  // Two dumps and the final state. The dumps carry no events even with --trace; the trace comes
  // with the last line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], opening);
  EXPECT_FALSE(lines[1].contains("events"));
  json expected = opening["cells"];
  // The cells are a flat list, row by row and 4 to a row, so cell (1, 2) is entry 6.
  expected[1 * 4 + 2]["item"] =
      json::parse(R"({"type":"COOKIE_3_BOMB_BREAKER","color":3,"next":"NONE","effect":"NORMAL"})");
  // Comparing the whole list shows that no other piece fell, matched or was refilled because of
  // the put.
  EXPECT_EQ(lines[1]["cells"], expected);
  EXPECT_EQ(lines[1]["score"], 0);
  EXPECT_EQ(lines[2]["cells"], expected);
  // A put is traced as a pair, the old piece destroyed and the new one created, both marked "put"
  // so they can be told from matches and refills.
  std::vector<json> destroyed = EventsOf(lines[2], "destroy"), created = EventsOf(lines[2], "create");
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0]["cause"], "put");
  EXPECT_EQ(destroyed[0]["kind"], opening["cells"][1 * 4 + 2]["item"]["type"]);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]["kind"], "COOKIE_3_BOMB_BREAKER");
  EXPECT_EQ(created[0]["why"], "put");
}

TEST(SimPlay, ADragInWorldUnitsPlaysLikeTheSwapOfThoseCells) {
  ScratchFolder scratch("crumblix-e2e-play-drag");
  json opening = Opening(scratch, {"--level-file", kOneMoveLevel});
  // On this 4 x 4 board the drag goes from (0.48, 0.94) to (1.44, 0.94), one cell to the right.
  auto [fromX, fromY] = CellCentre(opening, 0, 2);
  auto [toX, toY] = CellCentre(opening, 0, 3);
  // A braced pair of numbers becomes a JSON array, while the outer pairs start with a string and
  // so become the keys of an object.
  std::string drag = json{{"op", "drag"}, {"from", {fromX, fromY}}, {"to", {toX, toY}}}.dump();
  ProgramResult dragged = RunPlay(scratch, {"--level-file", kOneMoveLevel}, {drag});
  ProgramResult swapped = RunPlay(scratch, {"--level-file", kOneMoveLevel}, {SwapLine(0, 2, "RIGHT")});
  ASSERT_EQ(dragged.exitCode, 0) << dragged.err;
  EXPECT_EQ(dragged.out, swapped.out);
}

TEST(SimPlay, ABoosterIsRefusedAndPlayGoesOn) {
  ScratchFolder scratch("crumblix-e2e-play-booster");
  ProgramResult run =
      RunPlay(scratch, {"--level-file", kOneMoveLevel, "--trace"},
              {R"({"op":"booster","type":"SINGLE_BREAKER","cells":[[9,9]]})", SwapLine(0, 2, "RIGHT")});
  // A refused booster does not end the run: it is reported with its script line and the exit code
  // stays 0. An unknown booster type is a bad script instead and exits with 2, as the table of
  // refusals below shows.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
  json state = FinalState(run.out);
  std::vector<json> refused = EventsOf(state, "refused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0]["line"], 1);
  EXPECT_EQ(EventsOf(state, "swap").size(), 1u);
  // The swap on the second script line was still played and used up the single move.
  EXPECT_EQ(state["moveLeft"], 0);
}

TEST(SimPlay, ABoardThatNeverComesToRestIsReportedHung) {
  ScratchFolder scratch("crumblix-e2e-play-hung");
  // The swap's slide would take more than a day of simulated time.
  ProgramResult run = RunPlay(scratch, {"--level-file", kOneMoveLevel, "--set", "swapTime=100000"},
                              {SwapLine(0, 2, "RIGHT")}, {"TMPDIR=" + scratch.path().string()});
  // Exit code 3 keeps a hung board apart from bad input, which gives 2. The state is printed all
  // the same, so the caller can see where it stopped.
  EXPECT_EQ(run.exitCode, 3) << run.err;
  ASSERT_EQ(StateLines(run.out).size(), 1u);
  EXPECT_EQ(FinalState(run.out)["status"], "hung");
  // TMPDIR points at the scratch folder, so a temporary data folder left behind after a hung run
  // would be counted next to script.jsonl.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1) << "only the script";
}

TEST(SimPlay, ALevelFilePlaysAsLevel99UnlessALevelIsGiven) {
  ScratchFolder scratch("crumblix-e2e-play-file");
  std::string file = kResources + "/Levels/1.json";
  EXPECT_EQ(Opening(scratch, {"--level-file", file})["level"], 99);
  // Giving the shipped file together with its own number must match the plain level byte for byte,
  // so loading by path changes nothing but the default number.
  ProgramResult asLevel = RunPlay(scratch, {"--level", "1", "--level-file", file});
  ProgramResult shipped = RunPlay(scratch, {"--level", "1"});
  EXPECT_EQ(asLevel.exitCode, 0) << asLevel.err;
  EXPECT_EQ(asLevel.out, shipped.out);
}

TEST(SimPlay, TheDataFolderIsKeptOnlyWhenGiven) {
  ScratchFolder scratch("crumblix-e2e-play-data");
  std::string given = scratch / "given";
  ProgramResult kept = RunPlay(scratch, {"--level", "1", "--data-dir", given});
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "given" / "cookie.dat"));

  // Without one, a temporary folder is used and removed; the user's own folder is not touched.
  std::filesystem::create_directories(scratch.path() / "tmp");
  // Both folders start empty and inside the scratch folder, so a stray write by the run shows up
  // as an entry there.
  std::filesystem::create_directories(scratch.path() / "home");
  // The slash binds tighter than the plus, so the path is built first and the variable's name is
  // then put in front of it.
  std::vector<std::string> environment{"TMPDIR=" + scratch / "tmp", "HOME=" + scratch / "home",
                                       "XDG_DATA_HOME="};
  ProgramResult fresh = RunPlay(scratch, {"--level", "1"}, {}, environment);
  EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "tmp"));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "home"));
  // Where the data is stored must not influence the game, so a fresh temporary folder and a fresh
  // given one lead to the same state.
  EXPECT_EQ(FinalState(fresh.out), FinalState(kept.out));
}

TEST(SimPlay, BadArgumentsScriptsAndLevelFilesExitWithTwoAndSayWhy) {
  ScratchFolder scratch("crumblix-e2e-play-bad");
  const std::string badLevel = kFixtures + "/levels/not_json.json";
  // Each row is one refusal: the arguments, the script lines if any, and words that must all
  // appear in the message. Add the offending name or line number to the words, so that a refusal
  // for another reason does not pass.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> script;
    std::vector<const char*> mentions;  // in the message on standard error
  } cases[] = {
      {"no level", {}, {}, {"--level"}},
      {"level zero", {"--level", "0"}, {}, {"--level"}},
      {"no such level", {"--level", "999"}, {}, {"Levels/999.json"}},
      {"no such level file", {"--level-file", "/no/such/level.json"}, {}, {"/no/such/level.json"}},
      {"bad level file", {"--level-file", badLevel}, {}, {"not_json.json", "JSON"}},
      {"seed not a number", {"--level", "1", "--seed", "many"}, {}, {"--seed"}},
      {"unknown field", {"--level", "1", "--set", "noSuchField=1"}, {}, {"noSuchField"}},
      {"bad field value", {"--level", "1", "--set", "checkSwap=maybe"}, {}, {"checkSwap"}},
      {"setting without a value", {"--level", "1", "--set", "dropTime"}, {}, {"NAME=VALUE"}},
      {"unknown remote value", {"--level", "1", "--set", "remote.wind=3"}, {}, {"wind", "rotate_levels"}},
      {"no such services script",
       {"--level", "1", "--services", "/no/such/services.json"},
       {},
       {"/no/such/services.json"}},
      {"services script not JSON", {"--level", "1", "--services", badLevel}, {}, {"not_json.json", "JSON"}},
      {"bad remote configuration section",
       {"--level", "1", "--services", kFixtures + "/sim/services_bad_remote_config.json"},
       {},
       {"services_bad_remote_config.json", "fetchFailures"}},
      {"no such script", {"--level", "1", "--script", "/no/such/script"}, {}, {"/no/such/script"}},
      {"unknown operation",
       {"--level", "1"},
       {R"({"op":"dump"})", R"({"op":"shuffle"})"},
       {"line 2", "shuffle"}},
      {"not JSON", {"--level", "1"}, {"swap 1 2"}, {"line 1"}},
      {"swap off the board", {"--level", "1"}, {SwapLine(9, 0, "TOP")}, {"line 1", "[9, 0]"}},
      {"unknown item", {"--level", "1"}, {PutLine(0, 0, "COOKIE_9")}, {"line 1", "COOKIE_9"}},
      {"put where no piece rests",
       {"--level-file", kOneMoveLevel},
       {R"({"op":"dump"})", PutLine(3, 3, "COOKIE_1")},
       {"line 2", "cannot hold a piece"}},
      {"unknown booster", {"--level", "1"}, {R"({"op":"booster","type":"HAMMER"})"}, {"line 1", "HAMMER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult run = RunPlay(scratch, c.arguments, c.script);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    for (const char* word : c.mentions) EXPECT_NE(run.err.find(word), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// A level may ask for the most moves a count holds; the first level's bonus then stops there
// instead of wrapping the moves round to a negative number.
TEST(SimPlay, MovesAtTheTopOfTheRangeStayThere) {
  ScratchFolder scratch("crumblix-e2e-most-moves");
  // The level number is needed beside the file, because the bonus applies to level 1 and a file
  // alone plays as level 99.
  ProgramResult run = RunPlay(scratch,
                              {"--level", "1", "--level-file", kFixtures + "/sim/most_moves.json", "--set",
                               "remote.level_1_more_moves=true"},
                              {R"({"op":"dump"})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // This is the largest 32-bit signed number; adding the ten bonus moves with wrap-around would
  // give -2147483639. The first line is the dump, taken before any move is spent.
  EXPECT_EQ(StateLines(run.out).front()["moveLeft"], 2147483647);
}

}  // namespace
}  // namespace e2e
