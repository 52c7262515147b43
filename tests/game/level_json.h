/*
 * Keeps one JSON document that the constructor fills with a default level and that chained setters
 * then edit by cell, property or tile. Names and kinds become grid values through TileSet and
 * Value, so a test can speak of pieces instead of numbers. Text turns the document into what the
 * loader reads, and EditorForm derives a second layout from a copy. Callers can also reach into
 * the document through Layer and map to write values of another form, such as a width given as
 * text.
 */
#pragma once

// Builds small level files in the shipped format for loader tests: every cell a light or dark
// tile holding a random cookie, no waffles or cages, one cookie objective.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/enums.h"
#include "game/tile_names.h"

namespace game::testing {

// The size is fixed at construction: writing another "width" through map() changes neither width()
// nor the length of the layers.
class LevelJson {
 public:
  LevelJson(int32_t width, int32_t height) : _width(width), _height(height) {
    nlohmann::json tiles = nlohmann::json::object();
    for (size_t id = 0; id < TileSet().size(); ++id) {
      // The tiles are an object keyed by the id as text. The tile's name is the image's file name
      // without folder and ending.
      tiles[std::to_string(id)] = {{"image", "../tileset/" + TileSet()[id] + ".png"}};
    }
    auto cells = static_cast<size_t>(width * height);
    std::vector<int32_t> floor(cells);
    for (size_t k = 0; k < cells; ++k) {
      // A checkerboard, dark where row + column is odd. On a board four wide, cells 1 and 4 are
      // dark and cell 5, at row 1 and column 1, is light.
      floor[k] = Value((k / static_cast<size_t>(width) + k % static_cast<size_t>(width)) % 2 ? "dark_tile"
                                                                                             : "light_tile");
    }
    // "firstgid" 1 makes a grid value the id plus one and leaves 0 for an empty cell. The
    // properties are written as texts; "2,10,1" is a COOKIE objective of 10 pieces in colour 1.
    _map = {
        {"width", width},
        {"height", height},
        {"tilesets", {{{"firstgid", 1}, {"tiles", tiles}}}},
        {"layers",
         {{{"name", "tile_layer"}, {"data", floor}},
          {{"name", "waffle_layer"}, {"data", std::vector<int32_t>(cells, 0)}},
          {{"name", "item_layer"}, {"data", std::vector<int32_t>(cells, Value("random_item"))}},
          {{"name", "cage_layer"}, {"data", std::vector<int32_t>(cells, 0)}}}},
        {"properties",
         {{"cookies", "1,1,1,1,1,0"},
          {"cookies_weight", "10,10,10,10,10,0"},
          {"moves", "20"},
          {"target_1", "2,10,1"},
          {"target_2", "0,0"},
          {"target_3", "0,0"},
          {"target_4", "0,0"},
          {"score_1_star", "500"},
          {"score_2_star", "1000"},
          {"score_3_star", "1500"},
          {"cake", "1"},
          {"target_text", "Collect 10 blue cookies"}}},
    };
  }

  // The tile set of the shipped level files: grid value = position + 1. Values 15 and 47 are
  // collectibles 1 and 2.
  static const std::vector<std::string>& TileSet() {
    // Built on the first call and shared by later ones. The position is the id, so a name inserted
    // in the middle shifts the grid value of every name after it.
    static const std::vector<std::string> names = [] {
      std::vector<std::string> list = {
          "none_tile",          "pass_through_tile", "light_tile",   "dark_tile",
          "waffle_1",           "waffle_2",          "waffle_3",     "cage_1",
          "random_item",        "rainbow",           "marshmallow",  "generic_gingerbread",
          "generic_rock_candy", "chocolate_1",       "collectible_1"};
      // The order gives the colour numbers, from blue as 1 to yellow as 6. It is used for each
      // family of pieces below.
      const char* words[] = {"blue", "green", "orange", "purple", "red", "yellow"};
      for (const char* word : words) list.emplace_back(word);
      // Grouped by colour, four breakers each: ids 21 to 44.
      for (const char* word : words) {
        for (const char* kind : {"_column_breaker", "_row_breaker", "_bomb_breaker", "_x_breaker"}) {
          list.push_back(std::string(word) + kind);
        }
      }
      // Ids 45 to 50. This order must stay, as it puts collectible_2 at id 46 and so at grid value
      // 47.
      for (const char* name :
           {"chocolate_2", "collectible_2", "chocolate_3", "chocolate_4", "chocolate_5", "chocolate_6"}) {
        list.emplace_back(name);
      }
      for (const char* word : words) list.push_back(std::string(word) + "_gingerbread");
      for (const char* word : words) list.push_back(std::string(word) + "_rock_candy");
      // Ids 63 to 80, which end the list at 81 names.
      for (int n = 3; n <= 20; ++n) list.push_back("collectible_" + std::to_string(n));
      return list;
    }();
    return names;
  }

  // The grid value of a tile name, 0 for "".
  static int32_t Value(std::string_view name) {
    if (name.empty()) return 0;
    for (size_t id = 0; id < TileSet().size(); ++id) {
      // "red" is at id 19, so its grid value is 20.
      if (TileSet()[id] == name) return static_cast<int32_t>(id) + 1;
    }
    return -1000;  // makes a test fail loudly
  }
  // Goes by the tile name, so the result follows TileSet and not the number behind the enum.
  static int32_t Value(ITEM_TYPE kind) { return Value(TileNames::ItemName(kind)); }

  // The value is stored unchecked, so a test can write a bad one. An order past the end makes the
  // JSON array longer, with nulls in the gap.
  LevelJson& Cell(std::string_view layer, int32_t order, int32_t value) {
    Layer(layer)["data"][static_cast<size_t>(order)] = value;
    return *this;
  }
  LevelJson& Floor(int32_t order, std::string_view name) { return Cell("tile_layer", order, Value(name)); }
  LevelJson& Piece(int32_t order, ITEM_TYPE kind) { return Cell("item_layer", order, Value(kind)); }
  LevelJson& Waffle(int32_t order, int32_t layers) {
    // No tile is called waffle_0, so zero layers must be written as the empty cell.
    return Cell("waffle_layer", order, layers == 0 ? 0 : Value("waffle_" + std::to_string(layers)));
  }
  LevelJson& Caged(int32_t order) { return Cell("cage_layer", order, Value("cage_1")); }
  // Takes a number as well as a text, and adds the key if it is new.
  LevelJson& Property(const std::string& key, nlohmann::json value) {
    _map["properties"][key] = std::move(value);
    return *this;
  }
  // Gives tile `id` another image, as a tile set of another file might.
  LevelJson& TileImage(int32_t id, const std::string& image) {
    // Takes the id, not the grid value: to change what grid value 20 means, pass 19.
    _map["tilesets"][0]["tiles"][std::to_string(id)]["image"] = image;
    return *this;
  }

  // The reference points into the document, so writing to it edits the level. A name that matches
  // no layer gives the first one, tile_layer.
  nlohmann::json& Layer(std::string_view name) {
    for (auto& layer : _map["layers"]) {
      if (layer["name"] == name) return layer;
    }
    return _map["layers"][0];
  }
  nlohmann::json& map() { return _map; }
  const nlohmann::json& map() const { return _map; }
  int32_t width() const { return _width; }
  int32_t height() const { return _height; }
  std::string Text() const { return _map.dump(); }
  // The same level in the map editor's current form: properties as a list of {name, type,
  // value} (texts typed "string"), tiles as a list of {id, image}.
  nlohmann::json EditorForm() const {
    // Works on a copy while reading from _map, so the level can still be edited and written in the
    // first form.
    nlohmann::json map = _map;
    nlohmann::json properties = nlohmann::json::array();
    for (const auto& [name, value] : _map["properties"].items()) {
      properties.push_back(
          {{"name", name}, {"type", value.is_string() ? "string" : "int"}, {"value", value}});
    }
    map["properties"] = properties;
    nlohmann::json tiles = nlohmann::json::array();
    // The keys are texts and come in text order, "0", "1", "10", so an entry's place in the list
    // doesn't tell its id.
    for (const auto& [id, tile] : _map["tilesets"][0]["tiles"].items()) {
      tiles.push_back({{"id", std::stoi(id)}, {"image", tile["image"]}});
    }
    map["tilesets"][0]["tiles"] = tiles;
    return map;
  }

 private:
  int32_t _width;
  int32_t _height;
  nlohmann::json _map;
};

}  // namespace game::testing
