// Level 1's tutorial played through crumblix-sim: its overlays in the state, its controls pressed
// by the pointer, and the swaps it keeps from happening reported as refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

// The control name is pasted in unescaped, so it must hold no quote or backslash: "next" gives
// {"op":"tutorial","press":"next"}.
std::string PressLine(const std::string& control) {
  return R"({"op":"tutorial","press":")" + control + R"("})";
}

// The tests compare this object whole with the state's "tutorial", so a missing or extra key fails
// as surely as a wrong step.
json Tutorial(const std::string& overlay, int step) {
  return {{"step", step}, {"overlay", overlay}};
}

// Keeps the order of the events, so a comparison checks the sequence of refusals as well as their
// texts. The runs read through it pass --trace.
std::vector<std::string> Reasons(const json& state) {
  std::vector<std::string> reasons;
  for (const json& refused : EventsOf(state, "refused")) reasons.push_back(refused["reason"]);
  return reasons;
}

// Up to the third overlay: a swap under the first overlay's mask, "next", a sideways drag the second
// step does not allow, the shown swap, and "next" on the third overlay, which has none.
const std::vector<std::string> kToStepThree = {
    SwapLine(0, 5, "BOTTOM"), PressLine("next"),        R"({"op":"dump"})",
    SwapLine(0, 5, "RIGHT"),  SwapLine(0, 5, "BOTTOM"), PressLine("next"),
};

// Three runs start the level afresh: one for the opening state, one up to step three, and one that
// repeats that script and adds a move.
TEST(SimTutorial, LevelOnePlaysItsStepsAndEndsAfterTheLast) {
  ScratchFolder scratch("crumblix-e2e-tutorial");
  ProgramResult opening = RunPlay(scratch, {"--level", "1"});
  ASSERT_EQ(opening.exitCode, 0) << opening.err;
  EXPECT_EQ(FinalState(opening.out)["tutorial"], Tutorial("Level 1 Step 1", 1));
  // Taken from the level itself, so the later checks count moves spent and hold whatever allowance
  // the level has.
  int moves = FinalState(opening.out)["moveLeft"];

  ProgramResult run = RunPlay(scratch, {"--level", "1", "--trace"}, kToStepThree);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> lines = StateLines(run.out);
  // One line comes from the "dump" in the script and one is the final state.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["tutorial"], Tutorial("Level 1 Step 2", 2));
  // The swap under the mask was refused before this dump and must cost no move.
  EXPECT_EQ(lines[0]["moveLeft"], moves);
  json state = lines[1];
  EXPECT_EQ(state["tutorial"], Tutorial("Level 1 Step 3", 3));
  EXPECT_EQ(state["moveLeft"], moves - 1);
  std::vector<json> swaps = EventsOf(state, "swap");
  ASSERT_EQ(swaps.size(), 1u);
  // BOTTOM raises the first index by one: [0, 5] swaps with [1, 5].
  EXPECT_EQ(swaps[0]["from"], json::array({0, 5}));
  EXPECT_EQ(swaps[0]["to"], json::array({1, 5}));
  EXPECT_EQ(Reasons(state), (std::vector<std::string>{
                                "the tutorial overlay \"Level 1 Step 1\" covers cell [0, 5]",
                                "the tutorial at step 2 allows only the swap it shows",
                                "the overlay \"Level 1 Step 3\" has no next control",
                            }));

  // The player's next move on the last overlay ends the tutorial.
  std::optional<Swap> move = FindSwap(state, true);
  // The move is found on this run's last board but played in another run, so both must reach the
  // same board from the same script.
  ASSERT_TRUE(move.has_value());
  std::vector<std::string> script = kToStepThree;
  script.push_back(move->Line());
  ProgramResult last = RunPlay(scratch, {"--level", "1"}, script);
  ASSERT_EQ(last.exitCode, 0) << last.err;
  json ended = FinalState(last.out);
  EXPECT_TRUE(ended["tutorial"].is_null()) << ended["tutorial"];
  // The shown swap and the added move cost one each; the refused ones cost nothing.
  EXPECT_EQ(ended["moveLeft"], moves - 2);
}

TEST(SimTutorial, SkipFreesTheBoardAndAnOverlayLessLevelRefusesPresses) {
  ScratchFolder scratch("crumblix-e2e-tutorial-skip");
  json opening = FinalState(RunPlay(scratch, {"--level", "1"}).out);
  // Found on the opening board of a separate run, so it stands below only if skipping leaves the
  // cells as they were.
  std::optional<Swap> free = FindSwap(opening, true);
  ASSERT_TRUE(free.has_value());
  ProgramResult run = RunPlay(scratch, {"--level", "1", "--trace"}, {PressLine("skip"), free->Line()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  EXPECT_TRUE(state["tutorial"].is_null());
  EXPECT_TRUE(Reasons(state).empty());
  ASSERT_EQ(EventsOf(state, "swap").size(), 1u);
  EXPECT_EQ(EventsOf(state, "swap")[0]["stood"], true);

  // A press without an overlay is a refusal in the trace, not an error: the run still exits with
  // 0.
  ProgramResult none = RunPlay(scratch, {"--level", "8", "--trace"}, {PressLine("mask")});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  json plain = FinalState(none.out);
  EXPECT_TRUE(plain["tutorial"].is_null());
  EXPECT_EQ(Reasons(plain), std::vector<std::string>{"no tutorial overlay is shown"});
}

// A control name outside the known three fails the whole run, unlike a known one pressed at the
// wrong time.
TEST(SimTutorial, BadPressIsRefusedBeforePlay) {
  ScratchFolder scratch("crumblix-e2e-tutorial-bad");
  ProgramResult run = RunPlay(scratch, {"--level", "1"}, {PressLine("back")});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("\"press\" must be next, skip or mask"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
