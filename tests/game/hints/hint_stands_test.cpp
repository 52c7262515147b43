// Whatever the board, the hinted move is one the swap rule keeps: played as a real gesture it
// stands instead of sliding back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/board/play_scene.h"
#include "game/hints/hint_fixture.h"

namespace game::testing {
namespace {

struct Gesture {
  int32_t i, j;
  SWAP_DIRECTION direction;
};

struct Direction {
  int32_t di, dj;
  SWAP_DIRECTION direction;
};
constexpr Direction kDirections[] = {{0, -1, SWAP_DIRECTION::LEFT},
                                     {0, 1, SWAP_DIRECTION::RIGHT},
                                     {-1, 0, SWAP_DIRECTION::TOP},
                                     {1, 0, SWAP_DIRECTION::BOTTOM}};

// Three cells make a line of three: one row or column, consecutive.
bool Consecutive(CellList cells) {
  std::sort(cells.begin(), cells.end());
  bool row = cells[0].first == cells[2].first && cells[1].first == cells[0].first &&
             cells[1].second == cells[0].second + 1 && cells[2].second == cells[0].second + 2;
  bool column = cells[0].second == cells[2].second && cells[1].second == cells[0].second &&
                cells[1].first == cells[0].first + 1 && cells[2].first == cells[0].first + 2;
  return row || column;
}

// The gestures a player could read from the hint: a lone rainbow with any neighbour, a pair
// with each other, three pieces by moving one of them next to the other two.
std::vector<Gesture> GesturesOf(const CellList& hint) {
  std::vector<Gesture> gestures;
  if (hint.size() == 1) {
    for (const Direction& d : kDirections) gestures.push_back({hint[0].first, hint[0].second, d.direction});
  } else if (hint.size() == 2) {
    for (const Direction& d : kDirections)
      if (hint[1].first + d.di == hint[0].first && hint[1].second + d.dj == hint[0].second)
        gestures.push_back({hint[1].first, hint[1].second, d.direction});
  } else if (hint.size() == 3) {
    for (size_t k = 0; k < 3; ++k) {
      for (const Direction& d : kDirections) {
        std::pair<int32_t, int32_t> to{hint[k].first + d.di, hint[k].second + d.dj};
        if (Contains(hint, to)) continue;
        CellList line = {to};
        for (size_t other = 0; other < 3; ++other)
          if (other != k) line.push_back(hint[other]);
        if (Consecutive(line)) gestures.push_back({hint[k].first, hint[k].second, d.direction});
      }
    }
  }
  return gestures;
}

std::string RandomToken(engine::Random& random) {
  static const char* const kBreakers[] = {"b|", "g=", "o@", "px", "b=", "g|"};
  int roll = random.Range(0, 100);
  if (roll < 4) return "W";
  if (roll < 8) return "M";
  if (roll < 13) return kBreakers[random.Range(0, 6)];
  if (roll < 19) return "*^";
  if (roll < 22) return "G?";
  return "*";
}

TEST_F(HintTest, EveryHintedMoveStandsWhenPlayed) {
  engine::Random layouts(20261223);
  int played = 0;
  for (uint64_t round = 1; round <= 24; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    NewWorld(round);
    events_.clear();
    std::vector<std::string> rows;
    for (int i = 0; i < 7; ++i) {
      std::string row;
      for (int j = 0; j < 7; ++j) row += (j ? " " : "") + RandomToken(layouts);
      rows.push_back(row);
    }
    BoardLevel level(rows, {1, 2, 3, 4});
    level.moves = 50;
    Board& board = StartTurnBoard(level, false);
    if (!board.generationError().empty()) continue;  // fixed pieces already in a line
    ASSERT_TRUE(StepUntil([&] { return board.IsSettled() && !board.hintItems.empty(); }));
    CellList hint = Hinted();
    std::vector<Gesture> gestures = GesturesOf(hint);
    ASSERT_FALSE(gestures.empty()) << "the hint names no move";
    bool stood = false;
    for (const Gesture& g : gestures) {
      size_t swapsBefore = EventsOf(BoardEvent::Kind::Swap).size();
      QueueSwap(board, g.i, g.j, g.direction);
      ASSERT_TRUE(Settle());
      std::vector<BoardEvent> swaps = EventsOf(BoardEvent::Kind::Swap);
      if (swaps.size() > swapsBefore && swaps.back().stood) {
        stood = true;
        break;
      }
      if (hint.size() > 1) break;  // a pair or a line names its one move
    }
    EXPECT_TRUE(stood) << "hint of " << hint.size() << " at (" << hint[0].first << ", " << hint[0].second
                       << ")";
    ++played;
  }
  EXPECT_GE(played, 12);
}

}  // namespace
}  // namespace game::testing
