#pragma once

// Whether a level's board always leaves room for a move that the no-move reshuffle could make:
// three cells in a line and the cell a fourth piece swaps in from, all free of cages and of
// obstacles that never move. Without such room the board can come to hold no move that
// recolouring or dealing the pieces anew could make, and the level then ends as lost.

#include <optional>
#include <string>

namespace game {

class LevelLoader;

// The problem when the level's opening layout holds no such room, else nothing.
std::optional<std::string> MissingRoomForAMove(const LevelLoader& level);

}  // namespace game
