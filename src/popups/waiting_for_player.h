#pragma once

// Whether the game waits for the player: what a script (or a test) driving the game through
// the pointer checks before its next tap.

#include <memory>

namespace popups {

// Held while a timed sequence the player only watches runs (the win popup's stars until its
// buttons show, the map opening a level's popup by itself): meanwhile the game does not wait
// for the player. Released when the hold goes.
class SequenceHold {
 public:
  SequenceHold();
  ~SequenceHold();
  SequenceHold(SequenceHold&& other) noexcept : held_(other.held_) { other.held_ = false; }
  SequenceHold& operator=(SequenceHold&& other) noexcept;
  SequenceHold(const SequenceHold&) = delete;
  SequenceHold& operator=(const SequenceHold&) = delete;
  void Release();

 private:
  bool held_ = true;
};

// How many holds live now.
int SequencesRunning();

// No scene change or start-up cover lies over the screen, no popup grows in or closes, no
// timed sequence runs, and the board of the play scene (when there is one) is at rest: the
// next tap is the player's to make.
bool IsWaitingForPlayer();

}  // namespace popups
