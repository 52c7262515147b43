#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

// What `crumblix-sim session` prints of the game: the scene, the popups open (by object name),
// the player's progress (opened level, coins, stars per level, booster stocks), the lives where
// the scene has them, and on the play scene the board's moves, score and objectives.
struct SessionStateHeader {
  std::string status;  // "running", "done", "quit", "hung"
  uint64_t seed = 0;
  int life = 1;  // which run of the game (restarts and kills start another)
};
nlohmann::ordered_json SessionStateJson(const SessionStateHeader& header);

}  // namespace app
