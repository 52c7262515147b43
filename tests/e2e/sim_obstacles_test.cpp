// crumblix-sim play with obstacles put beside a blast: the real binary applies the damage that
// spreads from destroyed pieces to the obstacles next to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

bool Destroyed(const json& state, int i, int j, const std::string& kind) {
  for (const json& event : EventsOf(state, "destroy"))
    if (event["cell"] == json::array({i, j}) && event["kind"] == kind) return true;
  return false;
}

// Two row breakers swapped clear row 4 and column 5; the marshmallow at (3, 3) is in neither,
// only beside (4, 3).
TEST(SimObstacles, AMarshmallowBesideABlastedPieceIsDestroyed) {
  ScratchFolder scratch("crumblix-e2e-obstacles");
  ProgramResult run =
      RunPlay(scratch, {"--level", "1", "--seed", "7", "--trace"},
              {kSkipTutorialLine, PutLine(3, 3, "MARSHMALLOW"), PutLine(4, 4, "COOKIE_1_ROW_BREAKER"),
               PutLine(4, 5, "COOKIE_2_COLUMN_BREAKER"), SwapLine(4, 4, "RIGHT")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json final = FinalState(run.out);
  EXPECT_TRUE(Destroyed(final, 3, 3, "MARSHMALLOW"));
}

// A 4 x 4 level whose collectible sits in the bottom row on one of its two exit cells, both
// in the bottom row. Turned (levels below 11 with "rotate_levels"), the exits must stay in the
// bottom row, mirrored like the columns, so that the first move that stands wins the level.
TEST(SimObstacles, ATurnedLevelKeepsItsBottomRowExitsInTheBottomRow) {
  ScratchFolder scratch("crumblix-e2e-turned-exit");
  for (const char* turned : {"false", "true"}) {
    SCOPED_TRACE(turned);
    ProgramResult run =
        RunPlay(scratch,
                {"--level", "10", "--level-file", kFixtures + "/sim/bottom_row_exit.json", "--set",
                 std::string("remote.rotate_levels=") + turned, "--set", "checkSwap=false", "--trace"},
                {SwapLine(0, 0, "RIGHT")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json final = FinalState(run.out);
    EXPECT_EQ(final["status"], "won");
    EXPECT_EQ(EventsOf(final, "collect").size(), 1u);
  }
}

}  // namespace
}  // namespace e2e
