#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/sim_level.h"

namespace app {

// Loads a level and builds its opening board headless with a fixed seed: nothing when that
// works, else its problems, each naming the file. A refused file has one (the loader's error);
// a loaded one has each of the loader's warnings (what the game reads leniently or ignores),
// then the first problem of its board (the board's error, a board that does not come to rest,
// a line of three on the opening board, an error logged meanwhile).
std::vector<std::string> CheckLevel(const SimLevel& level);

// The level files directly inside `folder`: numbered ones first by number, then the rest by name.
std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder);

// The level a file plays as: the number of a numbered file ("12.json"), else the untutored level.
SimLevel LevelOfFile(const std::filesystem::path& file);

}  // namespace app
