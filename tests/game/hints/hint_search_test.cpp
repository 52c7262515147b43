// Which move the hint search names on boards that hold exactly the moves a case sets up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hints/hint_fixture.h"

namespace game::testing {
namespace {

// One token to write at row i, column j. Rows count downwards and columns to the right, so going
// from (2, 2) up leads to (1, 2).
struct Placed {
  int32_t i, j;
  const char* token;
};

struct SearchCase {
  const char* name;
  std::vector<Placed> pieces;  // set into the 6 x 6 board without moves
  CellList expected;           // the hint, in its order
};

TEST_F(HintTest, TheSearchNamesTheFirstHintInItsOrder) {
  // Three reds one swap from a line: (2, 2) moves up into (1, 2), beside (1, 1) and (1, 0).
  const std::vector<Placed> pattern1 = {{1, 0, "r"}, {1, 1, "r"}, {2, 2, "r"}};
  // Adds pattern 1 to the extra pieces, so two hints can compete on one board. A case that still
  // expects (2, 2), (1, 1), (1, 0) shows that its extra pieces were passed over; any other
  // expectation shows that they outrank the colour line.
  auto with = [&](std::vector<Placed> extra) {
    extra.insert(extra.end(), pattern1.begin(), pattern1.end());
    return extra;
  };
  const SearchCase cases[] = {
      {"pattern 1: the mover, then the line from its near end", pattern1, {{2, 2}, {1, 1}, {1, 0}}},
      {"a movable rainbow beside a cookie comes first, alone", with({{4, 4, "W"}}), {{4, 4}}},
      {"a rainbow beside nothing it can be swapped with is no hint",
       with({{5, 5, "W"}, {5, 4, "M"}, {4, 5, "M"}}),
       {{2, 2}, {1, 1}, {1, 0}}},
      {"a caged rainbow is no hint", with({{4, 4, "W^"}}), {{2, 2}, {1, 1}, {1, 0}}},
      {"two breakers side by side: the neighbour first",
       with({{3, 3, "r|"}, {3, 4, "y="}}),
       {{3, 4}, {3, 3}}},
      {"two breakers one above the other: the lower first",
       with({{2, 4, "r@"}, {3, 4, "yx"}}),
       {{3, 4}, {2, 4}}},
      {"a caged breaker pairs with nothing", with({{3, 3, "r|^"}, {3, 4, "y="}}), {{2, 2}, {1, 1}, {1, 0}}},
      {"a cross with its left piece caged: right, top, bottom",
       {{2, 1, "r^"}, {2, 3, "r"}, {1, 2, "r"}, {3, 2, "r"}},
       {{2, 3}, {1, 2}, {3, 2}}},
      {"a cross with a movable left piece: left, top, bottom",
       {{2, 1, "r"}, {2, 3, "r"}, {1, 2, "r"}, {3, 2, "r"}},
       {{2, 1}, {1, 2}, {3, 2}}},
      {"one side piece and both vertical ones: the side piece moves in",
       {{2, 1, "r"}, {1, 2, "r"}, {3, 2, "r"}},
       {{2, 1}, {1, 2}, {3, 2}}},
      {"both side pieces and one vertical: the vertical one moves in",
       {{2, 1, "r"}, {2, 3, "r"}, {1, 2, "r"}},
       {{2, 1}, {2, 3}, {1, 2}}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    std::vector<std::string> rows = NoMoveRows(6, 6);
    for (const Placed& p : c.pieces) SetToken(rows, p.i, p.j, p.token);
    StartTurnBoard({rows}, false);
    // The comparison covers order as well as cells: (3, 4), (3, 3) and (3, 3), (3, 4) are
    // different hints.
    EXPECT_EQ(Hinted(), c.expected);
    // No reshuffle means the hint was found on the board as laid out, not on one that was
    // recoloured after the search came up empty.
    EXPECT_TRUE(Reshuffles().empty());
    // The colours run parallel to their weights: the search keeps their order.
    EXPECT_EQ(LevelLoader::instance().usingColors, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(HintTest, ShuffleKeepsTheColoursAndFollowsTheSeed) {
  // Every call starts from a new world and the same list 1 to 6, so a different result can come
  // only from the seed.
  auto shuffled = [&](uint64_t seed) {
    NewWorld(seed);
    std::vector<int32_t> colors = {1, 2, 3, 4, 5, 6};
    Board::Shuffle(colors);
    return colors;
  };
  std::vector<int32_t> first = shuffled(7);
  EXPECT_EQ(shuffled(7), first);
  // Sorting a copy leaves the drawn order in first, which the loop below still compares against.
  // Getting 1 to 6 back proves that no colour was lost or doubled.
  std::vector<int32_t> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  bool anyOther = false;
  // Another seed may happen to give the same order as seed 7, so up to eight seeds, 8 to 15, are
  // tried and the first different order ends the loop.
  for (uint64_t seed = 8; seed < 16 && !anyOther; ++seed) anyOther = shuffled(seed) != first;
  EXPECT_TRUE(anyOther);
}

}  // namespace
}  // namespace game::testing
