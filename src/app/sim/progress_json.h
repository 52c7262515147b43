#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace app {

// What the player's progress holds for a level, as the sim prints it: {"openedLevel", "coins",
// "levelScore", "levelStar"} (the best score and stars of `level`). Null without a progress store.
nlohmann::ordered_json StoredProgressJson(int32_t level);

}  // namespace app
