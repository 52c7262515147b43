#pragma once

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/sim/session_script.h"
#include "engine/wall_clock.h"

namespace app {

// How one run of the game (one process: from the splash to a quit, a kill or the script's end)
// ended, and what the next run starts from.
struct SessionLifeEnd {
  enum class How { Done, Restart, Kill, Quit, Hung };
  How how = How::Done;
  size_t next = 0;         // the operation the next run begins with
  engine::DateTime clock;  // the wall clock when this run ended
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  int lostSaves = 0;  // saves of the player's data that failed in this run
};

struct SessionLifeStart {
  uint64_t seed = 1;
  bool trace = false;
  int life = 1;
  engine::DateTime clock;                                           // the wall clock when this run starts
  nlohmann::ordered_json events = nlohmann::ordered_json::array();  // of the runs before
  std::FILE* out = stdout;
  std::FILE* err = stderr;
};

// Runs the game headless from the splash on the simulated clock and plays `script` from
// `from` on, each operation once the game is idle (waiting for the player), until the script
// ends, the game quits, or a restart or kill ends this run. Dumps and, at the script's end,
// the final state go to `out`.
SessionLifeEnd RunSessionLife(const SessionLifeStart& start, const std::vector<SessionOperation>& script,
                              size_t from);

}  // namespace app
