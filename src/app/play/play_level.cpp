#include "app/play/play_level.h"

#include "engine/resources.h"
#include "game/level_loader.h"

namespace app {

std::optional<std::string> LoadPlayLevel(int32_t number) {
  game::LevelLoader& loader = game::LevelLoader::instance();
  std::string fileName = game::LevelLoader::LevelFileName(number);
  // Read here rather than through LoadLevel, so the exact problem reaches the caller.
  std::optional<std::string> text =
      number > 0 ? engine::Resources::LoadText("Levels/" + std::to_string(number)) : std::nullopt;
  if (!text) return fileName + ": no such level file in " + engine::Resources::root().string();
  int32_t before = loader.level;
  loader.level = number;
  std::string error;
  if (!loader.LoadFromText(*text, fileName, &error)) {
    loader.level = before;
    return error;
  }
  return std::nullopt;
}

}  // namespace app
