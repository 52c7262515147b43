#pragma once

// Reads the "properties" object of a level file: colours and weights, moves, objectives, star
// scores, and the obstacle and collectible settings.

#include <nlohmann/json_fwd.hpp>

namespace game {

class LevelLoader;

class LevelPropertiesReader {
 public:
  // Fills the property fields of `level` (whose size is already read) from the map object.
  // Throws level_json::Problem at the first problem.
  static void Read(const nlohmann::json& map, LevelLoader& level);
};

}  // namespace game
