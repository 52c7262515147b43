#include "game/board/item.h"

// Piece behaviour that belongs to the breakers and obstacles built later; see board_placeholders.cpp.

namespace game {

// The explosion by `effect` and kind: blasts of breakers, effects and sounds.
void Item::Explode() {}

// A rainbow's clear of one colour, one piece after another.
void Item::DestroyItemsSameColor(int32_t /*clearColor*/) {}

// A standing swap that makes a line of four or five leaves a breaker on the moved piece.
void Item::ChooseSwapBreaker(int32_t /*m1*/, int32_t /*m2*/) {}

// Two special pieces swapped together fire at once.
void Item::RunCombinations() {}

// The kind a destroyed obstacle leaves in its cell (a chocolate loses one layer); NONE empties it.
ITEM_TYPE Item::LayerBelow() const {
  return ITEM_TYPE::NONE;
}

}  // namespace game
