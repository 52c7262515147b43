// crumblix-sim play with breakers put on the board and swapped: every combination fires from a
// script, and the trace records each blast with its kind and the cells it hit.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;
using CellSet = std::set<std::pair<int, int>>;

CellSet CellsOf(const json& cells) {
  CellSet set;
  for (const json& cell : cells) set.insert({cell[0].get<int>(), cell[1].get<int>()});
  return set;
}

CellSet Line(bool row, int at) {
  CellSet set;
  for (int k = 0; k < 9; ++k) set.insert(row ? std::make_pair(at, k) : std::make_pair(k, at));
  return set;
}

struct SimPair {
  const char* name;
  std::string dragged, partner;  // put on (4, 4) and (4, 5); (4, 4) is dragged right
  std::string blast;
  std::pair<int, int> at;
  CellSet cells;  // empty: not pinned here (it depends on the colours of the shipped level)
};

TEST(SimBreakers, EachCombinationFiresFromAScriptAndTheTraceRecordsItsBlast) {
  CellSet cross = Line(true, 4);
  for (const auto& cell : Line(false, 5)) cross.insert(cell);
  CellSet bigRow = Line(true, 3);
  for (int r : {4, 5})
    for (const auto& cell : Line(true, r)) bigRow.insert(cell);
  const SimPair cases[] = {
      {"row and column",
       "COOKIE_1_ROW_BREAKER",
       "COOKIE_2_COLUMN_BREAKER",
       "CrossBreakerExplosion",
       {4, 5},
       cross},
      {"two bombs", "COOKIE_1_BOMB_BREAKER", "COOKIE_2_BOMB_BREAKER", "BombBreakerExplosion", {4, 5}, {}},
      {"two X breakers", "COOKIE_1_X_BREAKER", "COOKIE_2_X_BREAKER", "XBreakerExplosion", {4, 5}, {}},
      {"row and bomb",
       "COOKIE_1_ROW_BREAKER",
       "COOKIE_2_BOMB_BREAKER",
       "BigRowBreakerExplosion",
       {4, 5},
       bigRow},
      {"line and X", "COOKIE_1_COLUMN_BREAKER", "COOKIE_2_X_BREAKER", "CrossXBreakerExplosion", {4, 5}, {}},
      {"bomb and X", "COOKIE_1_BOMB_BREAKER", "COOKIE_2_X_BREAKER", "BombXBreakerExplosion", {4, 5}, {}},
      {"rainbow and cookie", "COOKIE_RAINBOW", "COOKIE_2", "DestroyItemsSameColor", {4, 5}, {}},
      {"rainbow and bomb", "COOKIE_RAINBOW", "COOKIE_2_BOMB_BREAKER", "ChangeItemsType", {4, 5}, {}},
      {"two rainbows", "COOKIE_RAINBOW", "COOKIE_RAINBOW", "DestroyWholeBoard", {0, 0}, Line(false, 0)},
  };
  ScratchFolder scratch("crumblix-e2e-breakers");
  for (const SimPair& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramResult run = RunPlay(
        scratch, {"--level", "1", "--seed", "7", "--trace"},
        {kSkipTutorialLine, PutLine(4, 4, c.dragged), PutLine(4, 5, c.partner), SwapLine(4, 4, "RIGHT")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json final = FinalState(run.out);
    std::vector<json> swaps = EventsOf(final, "swap");
    ASSERT_FALSE(swaps.empty());
    EXPECT_TRUE(swaps[0]["special"].get<bool>());
    std::vector<json> blasts = EventsOf(final, "blast");
    ASSERT_FALSE(blasts.empty());
    EXPECT_EQ(blasts[0]["kind"], c.blast);
    EXPECT_EQ(blasts[0]["cell"], json::array({c.at.first, c.at.second}));
    if (!c.cells.empty()) {
      EXPECT_EQ(CellsOf(blasts[0]["cells"]), c.cells);
    }
  }
}

TEST(SimBreakers, APutBreakerShowsItsKindInTheCells) {
  ScratchFolder scratch("crumblix-e2e-breakers-dump");
  ProgramResult run = RunPlay(scratch, {"--level", "1", "--seed", "7"},
                              {PutLine(2, 3, "COOKIE_4_X_BREAKER"), R"({"op":"dump"})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> lines = StateLines(run.out);
  ASSERT_GE(lines.size(), 1u);
  const json& cell = lines[0]["cells"][2 * 9 + 3];
  EXPECT_EQ(cell["item"]["type"], "COOKIE_4_X_BREAKER");
  EXPECT_EQ(cell["item"]["next"], "NONE");
}

// Chocolates along the top slow the refill. The blue moved up completes a row of four
// (vertical gesture: a column breaker on the moved piece); a row breaker put below it is then
// swapped with it, and the pair clears the row and column of the dragged breaker's new cell.
TEST(SimBreakers, ALineOfFourFromASwapLeavesItsBreakerWhichAnotherSwapFires) {
  ScratchFolder scratch("crumblix-e2e-breakers-four");
  const std::string level = kFixtures + "/breakers/line_of_four.json";
  ProgramResult run = RunPlay(scratch, {"--level-file", level, "--trace"},
                              {SwapLine(2, 2, "TOP"), R"({"op":"dump"})",
                               PutLine(2, 2, "COOKIE_2_ROW_BREAKER"), SwapLine(1, 2, "BOTTOM")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> lines = StateLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const json& made = lines[0]["cells"][1 * 5 + 2]["item"];
  EXPECT_EQ(made["type"], "COOKIE_1_COLUMN_BREAKER");
  EXPECT_EQ(made["next"], "NONE");
  std::vector<json> created = EventsOf(lines[1], "create");  // the trace comes with the final state
  ASSERT_FALSE(created.empty());
  EXPECT_EQ(created[0]["kind"], "COOKIE_1_COLUMN_BREAKER");
  EXPECT_EQ(created[0]["cell"], json::array({1, 2}));
  EXPECT_EQ(created[0]["why"], "successor");
  std::vector<json> blasts = EventsOf(lines[1], "blast");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]["kind"], "CrossBreakerExplosion");
  EXPECT_EQ(blasts[0]["item"], "COOKIE_1_COLUMN_BREAKER");
  EXPECT_EQ(blasts[0]["cell"], json::array({2, 2}));
  EXPECT_EQ(CellsOf(blasts[0]["cells"]),
            (CellSet{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}}));
}

}  // namespace
}  // namespace e2e
