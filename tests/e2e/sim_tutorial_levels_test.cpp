// The shipped first levels fit their tutorials: every swap a tutorial step shows makes its line
// on the level's own board, and the steps follow one another to the last overlay.
#include <gtest/gtest.h>

#include "sim_play.h"

namespace e2e {
namespace {

TEST(SimTutorialLevels, EachShownSwapStandsAndLeadsToTheNextStep) {
  struct Case {
    int level;
    std::vector<Swap> shown;
    nlohmann::json tutorialAfter;  // null: the tutorial has ended
  } cases[] = {
      {2, {{1, 3, "BOTTOM"}, {2, 5, "BOTTOM"}}, {{"step", 3}, {"overlay", "Level 2 Step 3"}}},
      {3,
       {{1, 6, "BOTTOM"}, {4, 6, "BOTTOM"}, {2, 2, "BOTTOM"}, {3, 2, "BOTTOM"}},
       {{"step", 5}, {"overlay", "Level 3 Step 5"}}},
      {4, {{4, 0, "RIGHT"}, {5, 7, "RIGHT"}}, {{"step", 3}, {"overlay", "Level 4 Step 3"}}},
      {5, {{4, 6, "RIGHT"}}, {{"step", 2}, {"overlay", "Level 5 Step 2"}}},
      {6, {{5, 0, "RIGHT"}}, nullptr},
  };
  ScratchFolder scratch("crumblix-e2e-tutorial-levels");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    std::vector<std::string> script;
    for (const Swap& swap : c.shown) script.push_back(swap.Line());
    ProgramResult run = RunPlay(scratch, {"--level", std::to_string(c.level), "--trace"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json state = FinalState(run.out);
    std::vector<nlohmann::json> swaps = EventsOf(state, "swap");
    ASSERT_EQ(swaps.size(), c.shown.size());
    for (const nlohmann::json& swap : swaps) {
      EXPECT_TRUE(swap["stood"].get<bool>()) << swap.dump();
      EXPECT_GE(std::max(swap["m1"].get<int>(), swap["m2"].get<int>()), 3) << swap.dump();
    }
    EXPECT_TRUE(EventsOf(state, "refused").empty());
    EXPECT_EQ(state["tutorial"], c.tutorialAfter);
  }
}

}  // namespace
}  // namespace e2e
