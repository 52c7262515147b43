/*
 * Keeps one count of live sequence holds and combines it with the transition, popup and board
 * states into a single answer on whether the next tap is the player's.
 */
#include "popups/waiting_for_player.h"

#include "game/board/board.h"
#include "kit/scene_search.h"
#include "popups/popup.h"
#include "popups/transition.h"

namespace popups {

namespace {
// Main thread only, as all game logic.
int holds = 0;
}  // namespace

SequenceHold::SequenceHold() {
  ++holds;
}

SequenceHold::~SequenceHold() {
  Release();
}

SequenceHold& SequenceHold::operator=(SequenceHold&& other) noexcept {
  if (this != &other) {
    Release();
    held_ = other.held_;
    other.held_ = false;
  }
  return *this;
}

void SequenceHold::Release() {
  // The flag makes a second release, or the destructor after a move, leave the count alone.
  if (held_) --holds;
  held_ = false;
}

int SequencesRunning() {
  return holds;
}

bool IsWaitingForPlayer() {
  if (holds > 0 || Transition::IsRunning() || Popup::AnyAnimating()) return false;
  const game::Board* board = NimboKit::FindActiveComponent<game::Board>();
  return !board || board->IsQuiet();
}

}  // namespace popups
