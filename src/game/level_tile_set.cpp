/*
 * Builds the table from tile id to tile name for a level's grid. ReadNames checks the map's first
 * tile set, then takes the tiles from the map itself or from a separate file named by "source";
 * both ways end in NamesOf, which accepts an object or a list of tiles. A source path goes through
 * NameInTileSetFolder before the file reader is called, so the reader gets a name relative to the
 * folder. FilesIn and FolderOf supply such a reader and the folder for levels on disk.
 */
#include "game/level_tile_set.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/outside_json.h"
#include "game/level_json_values.h"
#include "game/text_values.h"
#include "game/tile_names.h"

namespace game {

namespace {

using level_json::Fail;
using level_json::IntegerOf;
using level_json::Quoted;
using level_json::Shown;
using nlohmann::json;

// Shared by both tile forms. The id comes as text because the object form uses it as a key; the
// list form converts its number to match.
void AddTile(const std::string& id, const json& tile, std::map<std::string, std::string>& names) {
  std::optional<int32_t> number = TextValues::ParseInt32(id);
  if (!number || *number < 0) Fail("tile id " + Quoted(id) + " is not a whole number of 0 or more");
  auto image = tile.is_object() ? tile.find("image") : tile.end();
  if (!tile.is_object() || image == tile.end() || !image->is_string()) {
    Fail("tile " + id + " has no \"image\" text");
  }
  std::string name = TileNames::NameFromImage(image->get_ref<const std::string&>());
  if (name.empty()) Fail("tile " + id + " has an image path without a file name: " + Shown(*image));
  // Ids are kept in their plain decimal form, the form grid values are looked up by.
  if (!names.emplace(std::to_string(*number), std::move(name)).second)
    Fail("tile id " + id + " is given twice");
}

// The editor's current form: a list of tiles, each with its id.
void AddTileList(const json& tiles, std::map<std::string, std::string>& names) {
  for (size_t k = 0; k < tiles.size(); ++k) {
    const json& tile = tiles[k];
    auto id = tile.is_object() ? tile.find("id") : tile.end();
    std::optional<int32_t> number = id != tile.end() ? IntegerOf(*id) : std::nullopt;
    // Without a usable id the tile is named by its place in the list, counted from 1. A negative
    // id passes here and is refused in AddTile.
    if (!number) Fail("tile " + std::to_string(k + 1) + " of the tile list has no whole-number \"id\"");
    AddTile(std::to_string(*number), tile, names);
  }
}

std::map<std::string, std::string> NamesOf(const json& tileset, const std::string& where) {
  // A set cut from one picture has "image" on the set itself, a collection has it on each tile, so
  // this key tells them apart.
  if (tileset.contains("image")) {
    Fail(where +
         " is cut from one picture; the game names each tile by its own picture, so it must be a "
         "collection of images");
  }
  auto tiles = tileset.find("tiles");
  std::map<std::string, std::string> names;
  if (tiles != tileset.end() && tiles->is_object()) {
    for (const auto& [id, tile] : tiles->items()) AddTile(id, tile, names);
  } else if (tiles != tileset.end() && tiles->is_array()) {
    AddTileList(*tiles, names);
  } else {
    Fail(where + " has no \"tiles\" object or list");
  }
  return names;
}

json ReadTileSetFile(const std::string& source, const TileSetFileReader& files) {
  // The folder and the extension are settled before the file is opened, and the errors quote the
  // path as the map gives it.
  std::optional<std::string> name = LevelTileSet::NameInTileSetFolder(source);
  if (!name) {
    Fail("the tile set file " + Quoted(source) + " must lie in the levels' tile set folder, as \"" +
         std::string(LevelTileSet::kFolderFromLevels) + "<name>.tsj\"");
  }
  if (!name->ends_with(".tsj") && !name->ends_with(".json")) {
    Fail("the tile set file " + Quoted(source) + " is not a JSON tile set (.tsj or .json)");
  }
  // Calling an empty std::function would throw, so a missing reader is reported like a file that
  // cannot be read.
  std::optional<std::string> text = files ? files(*name) : std::nullopt;
  if (!text) Fail("the tile set file " + Quoted(source) + " cannot be read");
  std::string parseError;
  std::optional<json> parsed = engine::ParseOutsideJson(*text, &parseError);
  if (!parsed) Fail("the tile set file " + Quoted(source) + " is " + parseError);
  if (!parsed->is_object()) Fail("the tile set file " + Quoted(source) + " does not hold a JSON object");
  return std::move(*parsed);
}

}  // namespace

std::map<std::string, std::string> LevelTileSet::ReadNames(const json& map, const TileSetFileReader& files) {
  auto tilesets = map.find("tilesets");
  if (tilesets == map.end() || !tilesets->is_array() || tilesets->empty()) {
    Fail("the map has no \"tilesets\" list with a tile set in it");
  }
  const json& tileset = tilesets->front();
  if (!tileset.is_object()) Fail("the first tile set is not an object");
  // Grid value v names tile id v - 1: a tile set that starts elsewhere would shift every cell.
  if (auto first = tileset.find("firstgid"); first != tileset.end() && IntegerOf(*first) != 1) {
    // An absent "firstgid" is let through. One that is not a whole number gives an empty optional,
    // which is unequal to 1 and so fails here too.
    Fail("the first tile set starts at \"firstgid\" " + Shown(*first) + "; it must be 1");
  }
  auto source = tileset.find("source");
  if (source == tileset.end()) return NamesOf(tileset, "the first tile set");
  if (!source->is_string()) Fail("the first tile set's \"source\" is not text: " + Shown(*source));
  const std::string& path = source->get_ref<const std::string&>();
  return NamesOf(ReadTileSetFile(path, files), "the tile set file " + Quoted(path));
}

std::optional<std::string> LevelTileSet::NameInTileSetFolder(std::string_view source) {
  if (!source.starts_with(kFolderFromLevels)) return std::nullopt;
  std::string_view inside = source.substr(kFolderFromLevels.size());
  // File functions may take a back slash as a separator or a zero character as the end of the
  // name, and would then open another path than the one checked below.
  if (inside.find('\\') != std::string_view::npos || inside.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view rest = inside;
  // Every step below the folder must be a plain name: nothing that climbs out or repeats.
  while (true) {
    // "../tileset/a/b.tsj" passes with the steps "a" and "b.tsj"; "../tileset/a/../b.tsj" fails at
    // "..", and "../tileset//b.tsj" at the empty step. At the last step `slash` is npos and substr
    // takes all that is left.
    size_t slash = rest.find('/');
    std::string_view step = rest.substr(0, slash);
    if (step.empty() || step == "." || step == "..") return std::nullopt;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return std::string(inside);
}

TileSetFileReader LevelTileSet::FilesIn(std::filesystem::path folder) {
  // The lambda owns the folder path and can outlive this call. It checks nothing itself: `name`
  // must be relative, as NameInTileSetFolder returns it, because joining an absolute path would
  // drop `folder`.
  return [folder = std::move(folder)](const std::string& name) {
    return engine::files::ReadFile(folder / name);
  };
}

// "data/levels/12.json" gives "data/tileset", and a bare file name gives "../tileset".
std::filesystem::path LevelTileSet::FolderOf(const std::filesystem::path& levelFile) {
  // Worked out on the text, as the editor does, so the level's own folder need not exist.
  return (levelFile.parent_path() / ".." / "tileset").lexically_normal();
}

}  // namespace game
