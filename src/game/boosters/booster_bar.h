#pragma once

// The booster bar under the board: a button for each in-play booster unlocked on this level,
// with its stock, the marker of the active one, and the popup that sells it when none is left.

#include "engine/component.h"

namespace engine {
class Canvas;
}

namespace game {

class Board;

class Booster : public engine::Component {
 public:
  static Booster* instance;
};

// Builds the bar on the play scene's canvas and links it to the board.
Booster* BuildBoosterBar(Board& board, engine::Canvas& canvas);

}  // namespace game
