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

}  // namespace
}  // namespace e2e
