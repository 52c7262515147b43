#pragma once

// Counts in a level file that the game plays as they are, but that a designer would hardly mean:
// more moves than a player could make, objectives far beyond any level's, more of a kind on the
// board at once than the board has cells.

namespace game {

class LevelLoader;

class LevelPlausibility {
 public:
  // Notes each such count in `level.warnings` (crumblix-sim check-levels reports them).
  static void AddWarnings(LevelLoader& level);
};

}  // namespace game
