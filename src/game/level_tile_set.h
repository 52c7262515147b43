#pragma once

// The tile names of a level file: the map's first tile set, embedded in the map (tiles as an
// object keyed by id, or as the map editor's current list of {"id", "image"}) or kept in a tile
// set file of its own that the map names by its "source" path.

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The text of a tile set file, by its path inside the levels' tile-set folder ("crumblix.tsj");
// nothing when there is no readable file of that name.
using TileSetFileReader = std::function<std::optional<std::string>(const std::string& name)>;

class LevelTileSet {
 public:
  // The folder the editor's tile set paths of level files lead to: "../tileset/" from the folder
  // of the level files.
  static constexpr std::string_view kFolderFromLevels = "../tileset/";

  // Tile id (plain decimal text) -> tile name (the image's file name up to its first ".").
  // Throws level_json::Problem when the tile set is missing, misshapen, or starts at a first
  // grid value other than 1.
  static std::map<std::string, std::string> ReadNames(const nlohmann::json& map,
                                                      const TileSetFileReader& files);

  // A "source" path as the name of a file inside the tile-set folder: "../tileset/crumblix.tsj"
  // gives "crumblix.tsj". Nothing for any path that could lead elsewhere (absolute, with "..",
  // "." or empty steps past the folder, or back slashes).
  static std::optional<std::string> NameInTileSetFolder(std::string_view source);

  // Reads tile set files from `folder`.
  static TileSetFileReader FilesIn(std::filesystem::path folder);
  // The tile-set folder that the paths in `levelFile` lead to, as the editor wrote them.
  static std::filesystem::path FolderOf(const std::filesystem::path& levelFile);
};

}  // namespace game
