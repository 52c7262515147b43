/*
 * Level files name tiles by image path: NameFromImage cuts the path down to a bare name, and the
 * layer's lookup turns that into a kind. Piece names are spelled out once, in ItemName, and
 * ItemType searches a table built from it, so the two directions cannot drift apart.
 */
#include "game/tile_names.h"

#include <functional>
#include <map>

#include "game/item_kinds.h"

namespace game {

// The folders go first, so the dots in "../" do no harm. The cut is at the first dot of the file
// name: "a.b.png" gives "a". Without a slash or a dot, that cut is skipped.
std::string TileNames::NameFromImage(std::string_view imagePath) {
  size_t slash = imagePath.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? imagePath : imagePath.substr(slash + 1);
  return std::string(file.substr(0, file.find('.')));
}

std::optional<TILE_TYPE> TileNames::TileType(std::string_view name) {
  // NONE is a real answer here, a cell without a tile; an unknown name gives nullopt instead.
  if (name == "none_tile") return TILE_TYPE::NONE;
  if (name == "pass_through_tile") return TILE_TYPE::PASS_THROUGH;
  if (name == "light_tile") return TILE_TYPE::LIGHT_TILE;
  if (name == "dark_tile") return TILE_TYPE::DARD_TILE;
  return std::nullopt;
}

std::optional<WAFFLE_TYPE> TileNames::WaffleType(std::string_view name) {
  if (name == "waffle_1") return WAFFLE_TYPE::WAFFLE_1;
  if (name == "waffle_2") return WAFFLE_TYPE::WAFFLE_2;
  if (name == "waffle_3") return WAFFLE_TYPE::WAFFLE_3;
  return std::nullopt;
}

std::optional<CAGE_TYPE> TileNames::CageType(std::string_view name) {
  if (name == "cage_1") return CAGE_TYPE::CAGE_1;
  return std::nullopt;
}

// The groups are tested first and the switch names the single kinds left over. Chocolate is
// numbered by its layers and collectibles by their colour number, so neither uses the colour word.
std::string TileNames::ItemName(ITEM_TYPE kind) {
  std::string word(ColorWord(ColorOfKind(kind)));
  if (IsCookie(kind)) return word;
  if (IsColumnBreaker(kind)) return word + "_column_breaker";
  if (IsRowBreaker(kind)) return word + "_row_breaker";
  if (IsBombBreaker(kind)) return word + "_bomb_breaker";
  if (IsXBreaker(kind)) return word + "_x_breaker";
  if (IsGingerbread(kind)) return word + "_gingerbread";
  if (IsRockCandy(kind)) return word + "_rock_candy";
  if (IsChocolate(kind)) return "chocolate_" + std::to_string(ChocolateLayers(kind));
  if (IsCollectible(kind)) return "collectible_" + std::to_string(ColorOfKind(kind));
  switch (kind) {
    case ITEM_TYPE::COOKIE_RAMDOM:
      return "random_item";
    case ITEM_TYPE::COOKIE_RAINBOW:
      return "rainbow";
    case ITEM_TYPE::MARSHMALLOW:
      return "marshmallow";
    case ITEM_TYPE::GINGERBREAD_RANDOM:
      return "generic_gingerbread";
    case ITEM_TYPE::ROCK_CANDY_RANDOM:
      return "generic_rock_candy";
    default:
      return {};
  }
}

std::optional<ITEM_TYPE> TileNames::ItemType(std::string_view name) {
  // Every kind but NONE has a name, so the lookup is ItemName turned around.
  static const std::map<std::string, ITEM_TYPE, std::less<>> kinds = [] {
    std::map<std::string, ITEM_TYPE, std::less<>> table;
    for (ITEM_TYPE kind : AllValues<ITEM_TYPE>()) {
      // A kind added to the enum needs its own name in ItemName: emplace keeps the first of two
      // equal names and drops the second.
      if (kind != ITEM_TYPE::NONE) table.emplace(ItemName(kind), kind);
    }
    return table;
  }();
  // std::less<> lets the map be searched with the string_view itself, without building a string.
  auto found = kinds.find(name);
  if (found == kinds.end()) return std::nullopt;
  return found->second;
}

}  // namespace game
