#pragma once

#include <nlohmann/json.hpp>

#include "game/level_loader.h"

namespace app {

// Everything the game read from a level file, as the loader holds it: size, the four layers in
// board order, the tile names, colours and weights, gingerbread, moves, objectives, star scores,
// cake, objective text, markers and most-on-board counts, and the warnings. Enumeration members
// are written by name.
nlohmann::ordered_json LevelFieldsJson(const game::LevelLoader& level);

}  // namespace app
