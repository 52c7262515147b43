#include "game/board/board.h"
#include "game/boosters/booster_play.h"
#include "game/turn/level_result.h"

// A press on a piece while a booster is active goes to the booster instead of a drag.

namespace game {

void Board::BoosterTouch(Item* item) {
  ApplyBooster(*this, TheGameData(), item);
}

}  // namespace game
