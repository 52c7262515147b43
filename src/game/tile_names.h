#pragma once

// The names the level files give their tiles, and the kinds they stand for in each layer.

#include <optional>
#include <string>
#include <string_view>

#include "game/enums.h"

namespace game {

struct TileNames {
  // The file name of an image path without folders and extensions:
  // "../items/red_bomb_breaker.png" gives "red_bomb_breaker".
  static std::string NameFromImage(std::string_view imagePath);

  // "none_tile", "pass_through_tile", "light_tile", "dark_tile".
  static std::optional<TILE_TYPE> TileType(std::string_view name);
  // "waffle_1" ... "waffle_3".
  static std::optional<WAFFLE_TYPE> WaffleType(std::string_view name);
  // "random_item", "rainbow", "red", "red_column_breaker", "red_gingerbread", "marshmallow",
  // "generic_gingerbread", "chocolate_3", "collectible_12", ... (every kind but NONE).
  static std::optional<ITEM_TYPE> ItemType(std::string_view name);
  // "cage_1".
  static std::optional<CAGE_TYPE> CageType(std::string_view name);

  // The tile name of a piece kind ("" for NONE); ItemType(ItemName(k)) gives k back.
  static std::string ItemName(ITEM_TYPE kind);
};

}  // namespace game
