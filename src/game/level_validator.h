#pragma once

// Checks a freshly read level for data that would make it unplayable: objectives that could
// never be met, obstacles on cells without a piece, and opening lines that the board generator
// could never break up (its recolouring only touches random pieces).

#include <optional>
#include <string>

namespace game {

class LevelLoader;

class LevelValidator {
 public:
  // The first problem found, or nothing when the level can be played.
  static std::optional<std::string> FindProblem(const LevelLoader& level);
  // Notes in `level.warnings` what the game plays but a designer would not mean: obstacles on
  // cells without a piece (never hit), a layout without room for a move that the no-move
  // reshuffle could make, gingerbread markers without a gingerbread colour.
  static void AddWarnings(LevelLoader& level);
};

}  // namespace game
