/*
 * Builds the paths under which templates, pictures and effects are found; nothing is loaded here.
 * Small helpers join a folder or prefix with a colour word or number and answer "" when that is
 * out of range, while fixed names are just joined. ItemResource turns a piece kind into its path
 * through a table filled on first use from the same helpers. The named functions and that table
 * spell some stems and suffixes separately, so a renamed resource may need a change in both.
 */
#include "game/configure.h"

#include <string>
#include <vector>

#include "game/item_kinds.h"

// Resource names of the templates, pictures and effects the scenes load.

namespace game {

namespace {

// These strings may be built during start-up, so the functions here should not be called from the
// static initialisers of other source files, whose order is not fixed.
const std::string kCookies = "Prefabs/Cookies/";
const std::string kItems = "Prefabs/Items/";
const std::string kPlayScene = "Prefabs/PlayScene/";
const std::string kHelp = "Prefabs/PlayScene/Help/";

// Colour 1 with "_row_breaker" gives "Prefabs/Cookies/blue_row_breaker"; an empty suffix gives the
// plain cookie.
std::string CookieName(int32_t color, std::string_view suffix) {
  std::string_view word = ColorWord(color);
  // Without this a bad colour would yield a path with no colour in it, such as
  // "Prefabs/Cookies/_row_breaker", instead of the "" that callers can test for.
  if (word.empty()) return {};
  return kCookies + std::string(word) + std::string(suffix);
}

// Both ends count as valid: with the stem "waffle_" and a count of 3, number 3 gives
// "Prefabs/Items/waffle_3", while 0 and 4 give "".
std::string Numbered(std::string_view stem, int32_t number, int32_t count) {
  if (number < 1 || number > count) return {};
  return kItems + std::string(stem) + std::to_string(number);
}

// Uses the capitalised colour word, unlike CookieName: "Effects/Striped (", 1 and ")" give
// "Effects/Striped (Blue)".
std::string ByColor(std::string_view prefix, int32_t color, std::string_view suffix) {
  std::string_view word = CapitalColorWord(color);
  // Keeps a bad colour from producing "Effects/Striped ()".
  if (word.empty()) return {};
  return std::string(prefix) + std::string(word) + std::string(suffix);
}

// The colour word serves only as a range test; the number itself goes into the name, as in
// "StripeAnim/StripeAnim1".
std::string ByNumber(std::string_view prefix, int32_t color) {
  if (ColorWord(color).empty()) return {};
  return std::string(prefix) + std::to_string(color);
}

}  // namespace

// Numbers 1 to 6 in these names are cookie colours, and the word in the path comes from ColorWord,
// so reordering the words there changes what each function returns.
std::string Configure::Cookie1() {
  return CookieName(1, "");
}
std::string Configure::Cookie2() {
  return CookieName(2, "");
}
std::string Configure::Cookie3() {
  return CookieName(3, "");
}
std::string Configure::Cookie4() {
  return CookieName(4, "");
}
std::string Configure::Cookie5() {
  return CookieName(5, "");
}
std::string Configure::Cookie6() {
  return CookieName(6, "");
}
// The four breaker suffixes are spelled again in ItemResourceOf; change them together, or a piece
// made by its kind and one made by this name would use different templates.
std::string Configure::Cookie1ColumnBreaker() {
  return CookieName(1, "_column_breaker");
}
std::string Configure::Cookie1RowBreaker() {
  return CookieName(1, "_row_breaker");
}
std::string Configure::Cookie1BombBreaker() {
  return CookieName(1, "_bomb_breaker");
}
std::string Configure::Cookie1XBreaker() {
  return CookieName(1, "_x_breaker");
}
std::string Configure::Cookie2ColumnBreaker() {
  return CookieName(2, "_column_breaker");
}
std::string Configure::Cookie2RowBreaker() {
  return CookieName(2, "_row_breaker");
}
std::string Configure::Cookie2BombBreaker() {
  return CookieName(2, "_bomb_breaker");
}
std::string Configure::Cookie2XBreaker() {
  return CookieName(2, "_x_breaker");
}
std::string Configure::Cookie3ColumnBreaker() {
  return CookieName(3, "_column_breaker");
}
std::string Configure::Cookie3RowBreaker() {
  return CookieName(3, "_row_breaker");
}
std::string Configure::Cookie3BombBreaker() {
  return CookieName(3, "_bomb_breaker");
}
std::string Configure::Cookie3XBreaker() {
  return CookieName(3, "_x_breaker");
}
std::string Configure::Cookie4ColumnBreaker() {
  return CookieName(4, "_column_breaker");
}
std::string Configure::Cookie4RowBreaker() {
  return CookieName(4, "_row_breaker");
}
std::string Configure::Cookie4BombBreaker() {
  return CookieName(4, "_bomb_breaker");
}
std::string Configure::Cookie4XBreaker() {
  return CookieName(4, "_x_breaker");
}
std::string Configure::Cookie5ColumnBreaker() {
  return CookieName(5, "_column_breaker");
}
std::string Configure::Cookie5RowBreaker() {
  return CookieName(5, "_row_breaker");
}
std::string Configure::Cookie5BombBreaker() {
  return CookieName(5, "_bomb_breaker");
}
std::string Configure::Cookie5XBreaker() {
  return CookieName(5, "_x_breaker");
}
std::string Configure::Cookie6ColumnBreaker() {
  return CookieName(6, "_column_breaker");
}
std::string Configure::Cookie6RowBreaker() {
  return CookieName(6, "_row_breaker");
}
std::string Configure::Cookie6BombBreaker() {
  return CookieName(6, "_bomb_breaker");
}
std::string Configure::Cookie6XBreaker() {
  return CookieName(6, "_x_breaker");
}
// The rainbow has no colour, so it skips CookieName but stays in the cookie folder.
std::string Configure::CookieRainbow() {
  return kCookies + "rainbow";
}
std::string Configure::Marshmallow() {
  return kItems + "marshmallow";
}
// The number is a cookie colour here: ItemResourceOf fills it from ColorOfKind.
std::string Configure::Gingerbread1() {
  return Numbered("gingerbread_", 1, 6);
}
std::string Configure::Gingerbread2() {
  return Numbered("gingerbread_", 2, 6);
}
std::string Configure::Gingerbread3() {
  return Numbered("gingerbread_", 3, 6);
}
std::string Configure::Gingerbread4() {
  return Numbered("gingerbread_", 4, 6);
}
std::string Configure::Gingerbread5() {
  return Numbered("gingerbread_", 5, 6);
}
std::string Configure::Gingerbread6() {
  return Numbered("gingerbread_", 6, 6);
}
// Belongs to no single colour, and ItemResourceOf never returns it.
std::string Configure::GingerbreadGeneric() {
  return kItems + "gingerbread_generic";
}
// The number is a count of layers, not a colour: ItemResourceOf takes it from ChocolateLayers.
std::string Configure::Chocolate1() {
  return Numbered("chocolate_", 1, 6);
}
std::string Configure::Chocolate2() {
  return Numbered("chocolate_", 2, 6);
}
std::string Configure::Chocolate3() {
  return Numbered("chocolate_", 3, 6);
}
std::string Configure::Chocolate4() {
  return Numbered("chocolate_", 4, 6);
}
std::string Configure::Chocolate5() {
  return Numbered("chocolate_", 5, 6);
}
std::string Configure::Chocolate6() {
  return Numbered("chocolate_", 6, 6);
}
// The number is a cookie colour again, as with gingerbread.
std::string Configure::RockCandy1() {
  return Numbered("rock_candy_", 1, 6);
}
std::string Configure::RockCandy2() {
  return Numbered("rock_candy_", 2, 6);
}
std::string Configure::RockCandy3() {
  return Numbered("rock_candy_", 3, 6);
}
std::string Configure::RockCandy4() {
  return Numbered("rock_candy_", 4, 6);
}
std::string Configure::RockCandy5() {
  return Numbered("rock_candy_", 5, 6);
}
std::string Configure::RockCandy6() {
  return Numbered("rock_candy_", 6, 6);
}
std::string Configure::RockCandyGeneric() {
  return kItems + "rock_candy_generic";
}
// The upper limit is kCollectibleCount, not the six of the cookie colours. ItemResourceOf passes
// the result of ColorOfKind as the number, so for collectibles that value is an index.
std::string Configure::Collectible(int32_t number) {
  return Numbered("collectible_", number, kCollectibleCount);
}
// The numbered forms go through Collectible and so share its limit: if kCollectibleCount were
// lowered to 15, Collectible16 and up would answer "".
std::string Configure::Collectible1() {
  return Collectible(1);
}
std::string Configure::Collectible2() {
  return Collectible(2);
}
std::string Configure::Collectible3() {
  return Collectible(3);
}
std::string Configure::Collectible4() {
  return Collectible(4);
}
std::string Configure::Collectible5() {
  return Collectible(5);
}
std::string Configure::Collectible6() {
  return Collectible(6);
}
std::string Configure::Collectible7() {
  return Collectible(7);
}
std::string Configure::Collectible8() {
  return Collectible(8);
}
std::string Configure::Collectible9() {
  return Collectible(9);
}
std::string Configure::Collectible10() {
  return Collectible(10);
}
std::string Configure::Collectible11() {
  return Collectible(11);
}
std::string Configure::Collectible12() {
  return Collectible(12);
}
std::string Configure::Collectible13() {
  return Collectible(13);
}
std::string Configure::Collectible14() {
  return Collectible(14);
}
std::string Configure::Collectible15() {
  return Collectible(15);
}
std::string Configure::Collectible16() {
  return Collectible(16);
}
std::string Configure::Collectible17() {
  return Collectible(17);
}
std::string Configure::Collectible18() {
  return Collectible(18);
}
std::string Configure::Collectible19() {
  return Collectible(19);
}
std::string Configure::Collectible20() {
  return Collectible(20);
}
// Has no number, so the collectible count does not affect it.
std::string Configure::CollectibleBox() {
  return kItems + "collectible_box";
}
// Shares its stem and its limit of 3 with WaffleResource; another waffle needs the limit raised in
// both places.
std::string Configure::Waffle1() {
  return Numbered("waffle_", 1, 3);
}
std::string Configure::Waffle2() {
  return Numbered("waffle_", 2, 3);
}
std::string Configure::Waffle3() {
  return Numbered("waffle_", 3, 3);
}
// The one cage template, which CageResource also returns.
std::string Configure::Cage1() {
  return kItems + "cage_1";
}
// This and the two generic breakers below lie in the item folder and carry no colour, unlike the
// coloured breakers among the cookies.
std::string Configure::ColumnRowBreaker() {
  return kItems + "column_row_breaker";
}
std::string Configure::GenericBombBreaker() {
  return kItems + "generic_bomb_breaker";
}
std::string Configure::GenericXBreaker() {
  return kItems + "generic_x_breaker";
}
std::string Configure::NodePrefab() {
  return kPlayScene + "Node";
}
std::string Configure::Mask() {
  return kPlayScene + "Mask";
}
std::string Configure::LightTilePrefab() {
  return kPlayScene + "TileLayer/LightTile";
}
std::string Configure::DarkTilePrefab() {
  return kPlayScene + "TileLayer/DarkTile";
}
std::string Configure::NoneTilePrefab() {
  return kPlayScene + "TileLayer/NoneTile";
}
// The slash at the end must stay in all four border prefixes, because the edge name is joined
// straight on.
std::string Configure::TileBorderTop() {
  return kPlayScene + "TileLayer/Top/";
}
std::string Configure::TileBorderBottom() {
  return kPlayScene + "TileLayer/Bottom/";
}
std::string Configure::TileBorderLeft() {
  return kPlayScene + "TileLayer/Left/";
}
std::string Configure::TileBorderRight() {
  return kPlayScene + "TileLayer/Right/";
}
std::string Configure::ScoreTarget() {
  return kPlayScene + "UI/ScoreTarget";
}
std::string Configure::StarGold() {
  return kPlayScene + "UI/StarGold";
}
// The same path as StarGold, written out again, so changing one leaves the other as it was.
std::string Configure::ProgressGoldStar() {
  return kPlayScene + "UI/StarGold";
}
// The picture is called "Moves Ring", not after the function, and the space is part of the name.
std::string Configure::RingExplosion() {
  return "Effects/Moves Ring";
}
// The name is joined on unchecked: an empty one gives "Cakes/", not the "" of the numbered names.
std::string Configure::Cake(std::string_view name) {
  return "Cakes/" + std::string(name);
}

namespace {

// The tests run from top to bottom and the first match decides. A kind that matches none of them
// gets "".
std::string ItemResourceOf(ITEM_TYPE kind) {
  // The meaning depends on the kind: a colour for cookies, breakers, gingerbread and rock candy, a
  // running number for collectibles. The rainbow, marshmallow and chocolate branches do not use
  // it.
  int32_t color = ColorOfKind(kind);
  if (IsCookie(kind)) return CookieName(color, "");
  if (IsColumnBreaker(kind)) return CookieName(color, "_column_breaker");
  if (IsRowBreaker(kind)) return CookieName(color, "_row_breaker");
  if (IsBombBreaker(kind)) return CookieName(color, "_bomb_breaker");
  if (IsXBreaker(kind)) return CookieName(color, "_x_breaker");
  if (IsRainbow(kind)) return Configure::CookieRainbow();
  if (IsMarshmallow(kind)) return Configure::Marshmallow();
  if (IsGingerbread(kind)) return Numbered("gingerbread_", color, kCookieColorCount);
  // A chocolate of three layers gives "Prefabs/Items/chocolate_3".
  if (IsChocolate(kind)) return Numbered("chocolate_", ChocolateLayers(kind), 6);
  if (IsRockCandy(kind)) return Numbered("rock_candy_", color, kCookieColorCount);
  if (IsCollectible(kind)) return Configure::Collectible(color);
  return {};
}

}  // namespace

// Asked for every piece that is made: the names are worked out once.
const std::string& Configure::ItemResource(ITEM_TYPE kind) {
  // Filled by the first call, and C++ makes other threads wait until that is done. The vector
  // never changes afterwards, so the references handed out stay valid. The kind's value is the
  // index, which is why kinds without a template store "" instead of being skipped. The loop ends
  // at COLLECTIBLE_20, so a kind added after it would get "" until the limit moves.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int32_t k = 0; k <= static_cast<int32_t>(ITEM_TYPE::COLLECTIBLE_20); ++k)
      all.push_back(ItemResourceOf(static_cast<ITEM_TYPE>(k)));
    return all;
  }();
  // The function returns a reference, so the empty answer has to outlive the call.
  static const std::string none;
  // As an unsigned number a negative kind becomes huge, so the single comparison below rejects
  // values off either end.
  auto at = static_cast<size_t>(kind);
  return at < names.size() ? names[at] : none;
}

// The enum value itself is the number in the name: 2 gives "Prefabs/Items/waffle_2" and 0 gives
// "". Renumbering WAFFLE_TYPE would change which template is used.
std::string Configure::WaffleResource(WAFFLE_TYPE type) {
  return Numbered("waffle_", static_cast<int32_t>(type), 3);
}

// Compares with the one known cage instead of using its number, so a new cage type answers ""
// until it is added here.
std::string Configure::CageResource(CAGE_TYPE type) {
  return type == CAGE_TYPE::CAGE_1 ? Cage1() : std::string();
}

std::string Configure::CookieExplosion(int32_t color) {
  return ByColor("Effects/Cookie Explosion (", color, ")");
}
// These six fix the colour order as blue, green, orange, purple, red, yellow. The word in the path
// comes from CapitalColorWord, so its order must agree or a name would return another colour's
// effect.
std::string Configure::BlueCookieExplosion() {
  return CookieExplosion(1);
}
std::string Configure::GreenCookieExplosion() {
  return CookieExplosion(2);
}
std::string Configure::OrangeCookieExplosion() {
  return CookieExplosion(3);
}
std::string Configure::PurpleCookieExplosion() {
  return CookieExplosion(4);
}
std::string Configure::RedCookieExplosion() {
  return CookieExplosion(5);
}
std::string Configure::YellowCookieExplosion() {
  return CookieExplosion(6);
}
// Goes by colour word, while the stripe pictures of StripeAnim go by colour number; both answer ""
// for the same kind of bad colour.
std::string Configure::StripedEffect(int32_t color) {
  return ByColor("Effects/Striped (", color, ")");
}
std::string Configure::BombExplosionEffect(int32_t color) {
  return ByColor("Effects/Explosion (", color, ")");
}
std::string Configure::StripeAnim(int32_t color) {
  return ByNumber("StripeAnim/StripeAnim", color);
}
std::string Configure::BigStripeAnim(int32_t color) {
  return ByNumber("StripeAnim/BigStripeAnim", color);
}
// Board::DestroyWholeBoard plays this effect by its own copy of the text, so a rename has to be
// made there too.
std::string Configure::RainbowEffect() {
  return "Effects/Rainbow";
}
std::string Configure::MarshmallowExplosionEffect() {
  return "Effects/Marshmallow Explosion";
}
// One effect for chocolate whatever its number of layers, so it takes no argument.
std::string Configure::ChocolateExplosionEffect() {
  return "Effects/Chocolate Explosion";
}

// Each overlay function returns a fixed path with no range to check. The path ends in the
// function's own name, so renaming one means renaming the template as well.
std::string Configure::Level1Step1() {
  return kHelp + "Level1Step1";
}
std::string Configure::Level1Step2() {
  return kHelp + "Level1Step2";
}
std::string Configure::Level1Step3() {
  return kHelp + "Level1Step3";
}
std::string Configure::Level2Step1() {
  return kHelp + "Level2Step1";
}
std::string Configure::Level2Step2() {
  return kHelp + "Level2Step2";
}
std::string Configure::Level2Step3() {
  return kHelp + "Level2Step3";
}
std::string Configure::Level3Step1() {
  return kHelp + "Level3Step1";
}
std::string Configure::Level3Step2() {
  return kHelp + "Level3Step2";
}
std::string Configure::Level3Step3() {
  return kHelp + "Level3Step3";
}
std::string Configure::Level3Step4() {
  return kHelp + "Level3Step4";
}
std::string Configure::Level3Step5() {
  return kHelp + "Level3Step5";
}
std::string Configure::Level4Step1() {
  return kHelp + "Level4Step1";
}
std::string Configure::Level4Step2() {
  return kHelp + "Level4Step2";
}
std::string Configure::Level4Step3() {
  return kHelp + "Level4Step3";
}
std::string Configure::Level5Step1() {
  return kHelp + "Level5Step1";
}
std::string Configure::Level5Step2() {
  return kHelp + "Level5Step2";
}
std::string Configure::Level6Step1() {
  return kHelp + "Level6Step1";
}
std::string Configure::Level7Step1() {
  return kHelp + "Level7Step1";
}
std::string Configure::Level7Step2() {
  return kHelp + "Level7Step2";
}
std::string Configure::Level9Step1() {
  return kHelp + "Level9Step1";
}
// Level 10 is also the default of beginFiveMovesLevel, but the path is fixed: setting another
// level there does not change this name.
std::string Configure::Level10BeginStep1() {
  return kHelp + "Level10BeginStep1";
}
std::string Configure::Level12Step1() {
  return kHelp + "Level12Step1";
}
std::string Configure::Level12Step2() {
  return kHelp + "Level12Step2";
}
std::string Configure::Level13Step1() {
  return kHelp + "Level13Step1";
}
std::string Configure::Level13Step2() {
  return kHelp + "Level13Step2";
}
std::string Configure::Level15Step1() {
  return kHelp + "Level15Step1";
}
std::string Configure::Level15Step2() {
  return kHelp + "Level15Step2";
}
std::string Configure::Level16Step1() {
  return kHelp + "Level16Step1";
}
std::string Configure::Level18Step1() {
  return kHelp + "Level18Step1";
}
std::string Configure::Level18Step2() {
  return kHelp + "Level18Step2";
}
// Matches the default of beginRainbowLevel in the same way.
std::string Configure::Level20BeginStep1() {
  return kHelp + "Level20BeginStep1";
}
// Matches the default of beginBombBreakerLevel, again only by its spelling.
std::string Configure::Level23BeginStep1() {
  return kHelp + "Level23BeginStep1";
}
std::string Configure::Level25Step1() {
  return kHelp + "Level25Step1";
}
std::string Configure::Level25Step2() {
  return kHelp + "Level25Step2";
}
std::string Configure::Level31Step1() {
  return kHelp + "Level31Step1";
}
std::string Configure::Level61Step1() {
  return kHelp + "Level61Step1";
}
// Step numbers start again at 1 for each level, and levels may be missing between two names, so a
// path cannot be assumed to exist for every level.
std::string Configure::Level76Step1() {
  return kHelp + "Level76Step1";
}

}  // namespace game
