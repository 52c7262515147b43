#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
class LevelLoader;
}

namespace app {

// What a designer wants to know of a level file before any game: its size, moves, star
// thresholds, and the elements it uses.
struct BotLevelFacts {
  int32_t rows = 0;
  int32_t columns = 0;
  int32_t moves = 0;
  int32_t star1 = 0, star2 = 0, star3 = 0;  // score thresholds
  std::vector<std::string> objectives;      // "30 COOKIE blue", "12 WAFFLE"
  std::vector<std::string> obstacles;       // "waffle", "cage", "chocolate", ...
  std::vector<std::string> breakers;        // special pieces placed by the level
};

BotLevelFacts ReadLevelFacts(const game::LevelLoader& level);

}  // namespace app
