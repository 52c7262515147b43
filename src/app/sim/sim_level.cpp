/*
 * Loads either a numbered game level or a separate file into the shared level loader, and keeps
 * messages naming the source that was really used.
 */
#include "app/sim/sim_level.h"

#include "app/play/play_level.h"
#include "engine/files.h"
#include "game/level_loader.h"

namespace app {

std::string SimLevel::FileName() const {
  return file ? file->string() : game::LevelLoader::LevelFileName(number);
}

std::optional<std::string> SimLevel::Load() const {
  if (!file) return LoadPlayLevel(number);
  std::optional<std::string> text = engine::files::ReadFile(*file);
  if (!text) return FileName() + ": cannot be read";
  game::LevelLoader& loader = game::LevelLoader::instance();
  // The number decides whether the file is turned, so it is set before the file is read.
  loader.level = number;
  std::string error;
  // Tile sets are read from the folder derived from this file's path, not from the game's own
  // levels.
  game::TileSetFileReader tileSets = game::LevelTileSet::FilesIn(game::LevelTileSet::FolderOf(*file));
  if (!loader.LoadFromText(*text, FileName(), &error, tileSets)) return error;
  return std::nullopt;
}

// The board knows only the number, so its prefix is swapped for the file's: with number 99 and
// file "my.json", "Levels/99.json: bad" becomes "my.json: bad". A message without that prefix is
// returned unchanged.
std::string SimLevel::NameInBoardError(const std::string& generationError) const {
  std::string boardName = game::LevelLoader::LevelFileName(number) + ": ";
  if (!generationError.starts_with(boardName)) return generationError;
  return FileName() + ": " + generationError.substr(boardName.size());
}

}  // namespace app
