#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Loads level `number` from the resources into LevelLoader::instance(), ready for the play
// scene. Nothing on success; otherwise why the level cannot be played ("Levels/999.json: no
// such level file in /path/resources"), and the loader keeps the level it held before.
std::optional<std::string> LoadPlayLevel(int32_t number);

}  // namespace app
