/*
 * Passes the level on to the playLevel callback, or logs its number where calling an empty
 * function would throw.
 */
#include "popups/level_flow.h"

#include <string>

#include "engine/debug.h"

namespace popups {

void LevelFlow::PlayLevel(int32_t level) const {
  if (playLevel) {
    playLevel(level);
  } else {
    engine::Debug::Log("Popups: level " + std::to_string(level) +
                       " asked for, but nothing opens levels here");
  }
}

}  // namespace popups
