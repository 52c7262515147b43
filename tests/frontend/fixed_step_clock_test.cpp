// Real frame times turned into fixed world steps.
#include "frontend/sdl/fixed_step_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend::sdl {
namespace {

// The second constructor argument limits the steps of one call: a 1.0 s frame holds 60 steps but
// gives 5, and the rest is dropped. With frames of 0.7 steps the sum goes 0.7, 1.4, 1.1, giving 0,
// 1 and 1. A negative frame counts as nothing, leaving no debt for the next.
TEST(FixedStepClock, RunsWholeStepsAndCarriesTheRest) {
  constexpr double kStep = 1.0 / 60;
  const struct {
    const char* name;
    std::vector<double> frames;
    std::vector<int> steps;
  } cases[] = {
      {"one step a frame at 60 Hz", {kStep, kStep, kStep}, {1, 1, 1}},
      {"two steps a frame at 30 Hz", {2 * kStep, 2 * kStep}, {2, 2}},
      {"fast display: steps every other frame", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0, 1}},
      {"uneven frames add up", {kStep * 0.7, kStep * 0.7, kStep * 0.7}, {0, 1, 1}},
      {"a stall is cut to the limit and forgotten", {1.0, kStep}, {5, 1}},
      {"time never runs backwards", {-1.0, kStep}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedStepClock clock(kStep, 5);
    std::vector<int> steps;
    for (double frame : c.frames) steps.push_back(clock.Advance(frame));
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(FixedStepClock, ResetDropsWhatBuiltUp) {
  FixedStepClock clock(0.1, 5);
  EXPECT_EQ(clock.Advance(0.05), 0);
  // Without this, the two halves would add up to 0.1 and the next call would return 1.
  clock.Reset();
  EXPECT_EQ(clock.Advance(0.05), 0);
  EXPECT_EQ(clock.Advance(0.05), 1);
}

}  // namespace
}  // namespace frontend::sdl
