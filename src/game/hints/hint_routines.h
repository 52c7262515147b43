#pragma once

// The routines behind the board's hint operations; each runs on the board and stops with it.

#include <cstdint>

#include "engine/routine.h"

namespace game {

class Board;

namespace hints {

// The object of the open no-matches popup.
inline constexpr const char* kNoMatchesPopupObject = "NoMatchesdPopup(Clone)";

// Waits for the board to take swaps, then looks for a hint; shows it, or reshuffles a board
// without any move. Holds the board's check guard, taken by the caller.
engine::Routine CheckHintRoutine(Board& board);
// Counts the idle delay down, shakes the hint, and checks again 1.5 s later. Holds the show
// guard, taken by the caller.
engine::Routine ShowHintRoutine(Board& board);
// The no-move reshuffle: popup, board off screen, recolouring until a move exists, board back
// and a cascade for any line the recolouring made.
engine::Routine NoMovesReshuffle(Board& board);

// Lowers a re-entry guard; a guard reset while its routine ran never goes below 0.
inline void ReleaseGuard(int32_t& guard) {
  guard = guard > 0 ? guard - 1 : 0;
}

}  // namespace hints
}  // namespace game
