#pragma once

// Boards for the breaker tests: the blasts the board reports, and the breakers it creates.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/board/board_fixture.h"
#include "game/board/play_scene.h"

namespace game::testing {

using CellSet = std::set<std::pair<int32_t, int32_t>>;

struct Blast {
  std::pair<int32_t, int32_t> at;
  std::string kind;
  CellSet cells;
  std::set<int32_t> colors;  // of the pieces in those cells when it went off
};

struct Created {
  std::pair<int32_t, int32_t> at;
  ITEM_TYPE kind;
  bool operator==(const Created&) const = default;
};

class BreakerTest : public BoardTest {
 protected:
  Board& StartBreakerBoard(const BoardLevel& setup) {
    blasts_.clear();
    created_.clear();
    Board& board = StartBoard(setup);
    board.hooks.onEvent = [this](const BoardEvent& event) {
      if (event.kind == BoardEvent::Kind::Blast) {
        Blast blast{{event.i, event.j}, std::string(event.why), {event.cells.begin(), event.cells.end()}, {}};
        for (const auto& [i, j] : event.cells)
          if (Item* piece = At(i, j)) blast.colors.insert(piece->color);
        blasts_.push_back(std::move(blast));
      }
      if (event.kind == BoardEvent::Kind::Create && event.why == "successor")
        created_.push_back({{event.i, event.j}, event.item});
    };
    return board;
  }

  // Recolours a plain piece in place (lines cannot be laid out: the board would refuse them).
  void Paint(int32_t i, int32_t j, int32_t color) {
    At(i, j)->color = color;
    At(i, j)->ChangeSpriteAndType(color);
  }

  // Every cell of these rows (or columns) that holds a piece now.
  CellSet Occupied(const std::vector<std::pair<int32_t, int32_t>>& cells) const {
    CellSet occupied;
    for (const auto& cell : cells)
      if (At(cell.first, cell.second)) occupied.insert(cell);
    return occupied;
  }

  // Steps until the board settles; false when it is handed back to the player before `done`
  // holds (a slow clear keeps it busy for its whole run) or never settles.
  bool SettlesOnlyAfter(Board& board, const std::function<bool()>& done) {
    for (int frame = 0; frame < 3000; ++frame) {
      if (board.IsSettled()) return done();
      Step();
    }
    return false;
  }

  std::vector<Blast> blasts_;
  std::vector<Created> created_;
};

}  // namespace game::testing
