#pragma once

// Boards for the hint tests: a background on which no swap makes a line, with pieces set into
// it, and readers of the hint and of the shake.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "game/hints/hint_animation.h"
#include "game/turn/turn_fixture.h"

namespace game::testing {

using CellList = std::vector<std::pair<int32_t, int32_t>>;

// Four colours in 2 x 2 tiles ("b g" over "o p"): a colour repeats only two cells apart along
// a row or column, so no single swap lines up three.
inline std::vector<std::string> NoMoveRows(int32_t rows, int32_t columns,
                                           const std::string& colors = "bgop") {
  std::vector<std::string> layout;
  for (int32_t i = 0; i < rows; ++i) {
    std::string row;
    for (int32_t j = 0; j < columns; ++j) {
      if (j > 0) row += ' ';
      row += colors[static_cast<size_t>((i % 2) * 2 + (j % 2))];
    }
    layout.push_back(row);
  }
  return layout;
}

// Replaces the token of cell (i, j) in a layout.
inline void SetToken(std::vector<std::string>& layout, int32_t i, int32_t j, const std::string& token) {
  std::istringstream in(layout[static_cast<size_t>(i)]);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  tokens[static_cast<size_t>(j)] = token;
  std::string row;
  for (size_t k = 0; k < tokens.size(); ++k) row += (k ? " " : "") + tokens[k];
  layout[static_cast<size_t>(i)] = row;
}

inline bool Contains(const CellList& cells, std::pair<int32_t, int32_t> cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class HintTest : public TurnTest {
 protected:
  HintTest() {
    Configure::instance().noMoveReshuffle = true;
    Configure::instance()._hintDelay = 2;
  }

  CellList Hinted() const {
    CellList cells;
    for (const engine::Ref<Item>& piece : board_->hintItems)
      if (piece && piece->node) cells.emplace_back(piece->node->i, piece->node->j);
    return cells;
  }

  bool AnyShaking() const {
    for (const Node* cell : board_->nodes) {
      const Item* piece = cell->item.get();
      const HintAnimation* shake = piece ? HintAnimation::Of(*piece) : nullptr;
      if (shake && shake->Shaking()) return true;
    }
    return false;
  }

  // Game times at which a shake began, over the next `seconds`.
  std::vector<float> ShakeStarts(float seconds) {
    std::vector<float> starts;
    bool was = AnyShaking();
    float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) {
      Step();
      bool now = AnyShaking();
      if (now && !was) starts.push_back(engine::Time::time());
      was = now;
    }
    return starts;
  }

  std::vector<BoardEvent> Reshuffles() const { return EventsOf(BoardEvent::Kind::Reshuffle); }
};

}  // namespace game::testing
