#include "game/board/board.h"

// Board operations whose full behaviour belongs to features built later: obstacles and
// collectibles, gingerbread, boosters and hints. Each one here does the least that keeps a level
// playable, so that the board can be played and tested before those features exist; the feature
// replaces the body.

namespace game {

// Start-of-level boosters (five moves, rainbow, bomb) are placed between the layers and the
// no-match pass.
void Board::BeginBooster() {}

// Obstacle damage: marshmallow, chocolate and rock candy beside a destroyed piece.
void Board::DestroyNeighborItems(Item* /*item*/) {}

// Collectibles: one that reached an exit leaves the board (answers whether one did).
bool Board::CollectCollectible() {
  return false;
}

// Collectibles that may enter with the refill; none for now.
std::vector<ITEM_TYPE> Board::CheckGenerateCollectible() {
  return {};
}

// Marshmallows that may enter with the refill.
bool Board::CheckGenerateMarshmallow() {
  return false;
}

// The gingerbread's turn at the end of a move (answer whether one moved or was created).
bool Board::MoveGingerbread() {
  return false;
}
bool Board::GenerateGingerbread() {
  return false;
}

// Hints: the idle countdown and the hint animation.
void Board::CheckHint() {}
void Board::ShowHint() {}
void Board::HideHint() {}

// In-play boosters take the touched piece instead of a drag.
void Board::BoosterTouch(Item* /*item*/) {}

}  // namespace game
