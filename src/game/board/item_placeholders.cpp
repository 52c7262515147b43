#include "game/board/item.h"

// Piece behaviour that belongs to the obstacles built later; see board_placeholders.cpp.

namespace game {

// The kind a destroyed obstacle leaves in its cell (a chocolate loses one layer); NONE empties it.
ITEM_TYPE Item::LayerBelow() const {
  return ITEM_TYPE::NONE;
}

}  // namespace game
