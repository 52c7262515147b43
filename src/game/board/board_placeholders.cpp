#include "game/board/board.h"

// Board operations whose full behaviour belongs to features built later: obstacles and
// collectibles, gingerbread, boosters and hints. Each one here does the least that keeps a level
// playable, so that the board can be played and tested before those features exist; the feature
// replaces the body.

namespace game {

// Start-of-level boosters (five moves, rainbow, bomb) are placed between the layers and the
// no-match pass.
void Board::BeginBooster() {}

// Hints: the idle countdown and the hint animation.
void Board::CheckHint() {}
void Board::ShowHint() {}
void Board::HideHint() {}

}  // namespace game
