#include "game/level_file_parser.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/outside_json.h"
#include "game/level_json_values.h"
#include "game/level_loader.h"
#include "game/level_properties_reader.h"
#include "game/level_tile_set.h"
#include "game/text_values.h"
#include "game/tile_names.h"

namespace game {

namespace {

using nlohmann::json;

using level_json::Fail;
using level_json::IntegerOf;
using level_json::Problem;
using level_json::Quoted;
using level_json::Shown;

// Larger boards are certainly broken data; the bound also keeps cell orders far from overflow.
constexpr int32_t kMaxSide = 100;

std::string CellText(size_t order, int32_t column) {
  auto i = static_cast<int32_t>(order) / column;
  auto j = static_cast<int32_t>(order) % column;
  return "cell " + std::to_string(order) + " (row " + std::to_string(i) + ", column " + std::to_string(j) +
         ")";
}

int32_t ReadSize(const json& map, const char* key) {
  auto found = map.find(key);
  if (found == map.end()) Fail("the map has no " + Quoted(key));
  std::optional<int32_t> value = IntegerOf(*found);
  if (!value) Fail(Quoted(key) + " is not a whole number: " + Shown(*found));
  if (*value < 1 || *value > kMaxSide) {
    Fail(Quoted(key) + " must be 1 ... " + std::to_string(kMaxSide) + ", got " + std::to_string(*value));
  }
  return *value;
}

// The editor keeps a tile's flips and turns in the top bits of its grid value.
constexpr int64_t kEditorFlagBits = 0xF0000000;
constexpr int64_t kLargestGridValue = 0xFFFFFFFF;

std::optional<int64_t> WholeGridNumber(const json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(kLargestGridValue)) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  if (std::optional<int32_t> number = IntegerOf(value)) return *number;
  return std::nullopt;
}

// One grid value: 0, a tile's value, or a negative number (refused with its cell later). The
// editor's flip bits are refused here: read as a plain value they would name another tile.
int32_t GridValue(const json& value, std::string_view layer, size_t k) {
  std::optional<int64_t> number = WholeGridNumber(value);
  if (!number || *number < std::numeric_limits<int32_t>::min()) {
    Fail("layer " + Quoted(layer) + " value " + std::to_string(k) +
         " is not a whole number: " + Shown(value));
  }
  if (*number > 0 && (*number & kEditorFlagBits) != 0) {
    Fail("layer " + Quoted(layer) + " value " + std::to_string(k) + " (" + std::to_string(*number) +
         ") is a flipped or turned tile; the board has no flipped tiles, so place the tile unflipped");
  }
  return static_cast<int32_t>(*number);
}

// The editor's other ways of keeping a layer's cells, which the game does not read.
void CheckLayerForm(const json& map, const json& layer, std::string_view name) {
  auto type = layer.find("type");
  if (type != layer.end() && *type != "tilelayer") {
    std::string kind = *type == "objectgroup"  ? "an object layer"
                       : *type == "group"      ? "a group layer"
                       : *type == "imagelayer" ? "an image layer"
                                               : "a layer of type " + Shown(*type);
    Fail("layer " + Quoted(name) + " is " + kind + "; the board's layers must be tile layers");
  }
  auto compression = layer.find("compression");
  auto encoding = layer.find("encoding");
  bool compressed = compression != layer.end() && *compression != "";
  if (compressed || (encoding != layer.end() && *encoding != "csv")) {
    Fail("layer " + Quoted(name) + " keeps its cells " + (compressed ? "compressed" : "in base64") +
         "; save the map with the tile layer format CSV");
  }
  for (const char* side : {"width", "height"}) {
    auto size = layer.find(side);
    if (size != layer.end() && IntegerOf(*size) != IntegerOf(map.at(side))) {
      Fail("layer " + Quoted(name) + " is " + Shown(*size) + " cells in " + side + ", the map " +
           Shown(map.at(side)));
    }
  }
}

// The grid values of one layer, checked for number and count. Values past the board's cells
// are never read by the board: they are left out with a warning.
std::vector<int32_t> ReadLayerValues(const json& layer, std::string_view name, size_t cells,
                                     std::vector<std::string>& warnings) {
  auto data = layer.find("data");
  if (data == layer.end() || !data->is_array()) Fail("layer " + Quoted(name) + " has no \"data\" list");
  std::string counts = "layer " + Quoted(name) + " has " + std::to_string(data->size()) +
                       " values, the board has " + std::to_string(cells) + " cells";
  if (data->size() < cells) Fail(counts);
  if (data->size() > cells) warnings.push_back(counts + "; the values past the last cell are ignored");
  std::vector<int32_t> values;
  values.reserve(cells);
  for (size_t k = 0; k < cells; ++k) values.push_back(GridValue((*data)[k], name, k));
  return values;
}

template <typename E>
using Lookup = std::optional<E> (*)(std::string_view);

// Grid values -> kinds of the layer. 0 is an empty cell; any other value must name a tile of
// the tile set, and a tile of another layer's kind is an empty cell (with a warning when
// `warnings` is given).
template <typename E>
std::vector<E> ConvertLayer(const std::vector<int32_t>& values,
                            const std::map<std::string, std::string>& names, Lookup<E> lookup,
                            std::string_view layer, std::string_view noun, int32_t column,
                            std::vector<std::string>* warnings) {
  std::vector<E> kinds;
  kinds.reserve(values.size());
  for (size_t k = 0; k < values.size(); ++k) {
    int32_t value = values[k];
    if (value == 0) {
      kinds.push_back(static_cast<E>(0));
      continue;
    }
    std::string where = "layer " + Quoted(layer) + ", " + CellText(k, column);
    if (value < 0) Fail(where + ": grid value " + std::to_string(value) + " is negative");
    auto name = names.find(std::to_string(int64_t{value} - 1));
    if (name == names.end()) {
      Fail(where + ": grid value " + std::to_string(value) + " names tile id " +
           std::to_string(int64_t{value} - 1) + ", which the tile set does not define");
    }
    std::optional<E> kind = lookup(name->second);
    if (!kind && warnings) {
      warnings->push_back(where + ": tile " + Quoted(name->second) + " is not " + std::string(noun) +
                          "; the cell is read as empty");
    }
    kinds.push_back(kind.value_or(static_cast<E>(0)));
  }
  return kinds;
}

// A turned board mirrors its markers' columns (column c becomes column - 1 - c) and keeps their
// rows: an exit or entry stays on the edge it was made for (collectibles still fall to the
// bottom row), under the same column as its mirrored pieces.
void TurnMarkers(LevelLoader& level) {
  auto mirror = [&](int32_t j) { return level.column - 1 - j; };
  for (auto* markers :
       {&level.gingerbreadMarkers, &level.collectibleCollectColumnMarkers, &level.collectibleGenerateMarkers})
    for (int32_t& marker : *markers) marker = mirror(marker);
  for (int32_t& marker : level.collectibleCollectNodeMarkers) {
    int32_t i = marker / level.column;
    marker = i * level.column + mirror(marker % level.column);
  }
}

// A member that is text, or "".
std::string TextMember(const json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The name of the group layer (at any depth) that holds a layer named `name`, if any.
std::optional<std::string> GroupHolding(const json& layers, std::string_view name) {
  for (const json& layer : layers) {
    if (!layer.is_object() || TextMember(layer, "type") != "group") continue;
    auto inner = layer.find("layers");
    if (inner == layer.end() || !inner->is_array()) continue;
    for (const json& child : *inner) {
      if (child.is_object() && TextMember(child, "name") == name) return TextMember(layer, "name");
    }
    if (GroupHolding(*inner, name)) return TextMember(layer, "name");
  }
  return std::nullopt;
}

std::string MissingLayer(const json& layers, std::string_view name) {
  if (std::optional<std::string> group = GroupHolding(layers, name)) {
    return "layer " + Quoted(name) + " is inside the group layer " + Quoted(*group) +
           "; the board's layers must be at the top of the map, outside any group";
  }
  return "the map has no " + Quoted(name) + " layer";
}

struct LayerReader {
  const json& map;
  const std::map<std::string, std::string>& names;
  bool rotate;
  int32_t column;
  std::vector<std::string>& warnings;

  template <typename E>
  std::vector<E> Read(const json& layer, std::string_view name, size_t cells, Lookup<E> lookup,
                      std::string_view noun) const {
    CheckLayerForm(map, layer, name);
    std::vector<int32_t> values = ReadLayerValues(layer, name, cells, warnings);
    // Converting the file's own order first makes every message name the cell as written.
    std::vector<E> kinds = ConvertLayer(values, names, lookup, name, noun, column, &warnings);
    if (!rotate) return kinds;
    return ConvertLayer(LevelLoader::Invert(values), names, lookup, name, noun, column, nullptr);
  }
};

void ReadLayers(const json& map, LevelLoader& level, bool rotate) {
  auto layers = map.find("layers");
  if (layers == map.end() || !layers->is_array()) Fail("the map has no \"layers\" list");
  auto cells = static_cast<size_t>(level.row) * static_cast<size_t>(level.column);
  LayerReader reader{map, level.names, rotate, level.column, level.warnings};
  bool seenTile = false, seenWaffle = false, seenItem = false, seenCage = false;
  // The board reads each layer's first cells only: a layer given again is left out.
  auto once = [&level](bool& seen, std::string_view name) {
    if (seen) level.warnings.push_back("layer " + Quoted(name) + " appears twice; the first one is read");
    bool first = !seen;
    seen = true;
    return first;
  };
  for (size_t k = 0; k < layers->size(); ++k) {
    const json& layer = (*layers)[k];
    auto name = layer.is_object() ? layer.find("name") : layer.end();
    if (!layer.is_object() || name == layer.end() || !name->is_string()) {
      Fail("layer " + std::to_string(k + 1) + " has no \"name\" text");
    }
    const std::string& layerName = name->get_ref<const std::string&>();
    if (layerName == "tile_layer") {
      if (!once(seenTile, layerName)) continue;
      level.tileLayerData =
          reader.Read<TILE_TYPE>(layer, layerName, cells, TileNames::TileType, "a floor tile");
    } else if (layerName == "waffle_layer") {
      if (!once(seenWaffle, layerName)) continue;
      level.waffleLayerData =
          reader.Read<WAFFLE_TYPE>(layer, layerName, cells, TileNames::WaffleType, "a waffle");
    } else if (layerName == "item_layer") {
      if (!once(seenItem, layerName)) continue;
      level.itemLayerData = reader.Read<ITEM_TYPE>(layer, layerName, cells, TileNames::ItemType, "a piece");
    } else if (layerName == "cage_layer") {
      if (!once(seenCage, layerName)) continue;
      level.cageLayerData = reader.Read<CAGE_TYPE>(layer, layerName, cells, TileNames::CageType, "a cage");
    }
  }
  const std::pair<bool, const char*> required[] = {{seenTile, "tile_layer"},
                                                   {seenWaffle, "waffle_layer"},
                                                   {seenItem, "item_layer"},
                                                   {seenCage, "cage_layer"}};
  for (const auto& [seen, layerName] : required) {
    if (!seen) Fail(MissingLayer(*layers, layerName));
  }
}

}  // namespace

bool LevelFileParser::Parse(std::string_view text, bool rotate, const TileSetFileReader& tileSets,
                            LevelLoader& level, std::string* problem) {
  try {
    std::string parseError;
    std::optional<json> parsed = engine::ParseOutsideJson(text, &parseError);
    if (!parsed) Fail("the text is " + parseError);
    json map = std::move(*parsed);
    if (!map.is_object()) Fail("the file does not hold a JSON object");
    level.column = ReadSize(map, "width");
    level.row = ReadSize(map, "height");
    if (auto infinite = map.find("infinite"); infinite != map.end() && *infinite == true)
      Fail("the map is infinite; the board needs a map of fixed size");
    level.names = LevelTileSet::ReadNames(map, tileSets);
    ReadLayers(map, level, rotate);
    LevelPropertiesReader::Read(map, level);
    if (rotate) TurnMarkers(level);
    return true;
  } catch (const Problem& found) {
    if (problem) *problem = found.text;
  } catch (const json::exception& error) {
    // Every access above checks its type first; this is a guard against a missed case.
    if (problem) *problem = std::string("unexpected data: ") + error.what();
  }
  return false;
}

}  // namespace game
