#include "game/board/board.h"

namespace game {

void Board::BeginBooster() {}

}  // namespace game
