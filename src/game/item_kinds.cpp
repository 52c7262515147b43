/*
 * Classifies piece kinds and converts between a kind and its colour, layer count or number, using
 * arithmetic on the enum's numeric values. Range and slot tests answer what a kind is, and the
 * movement, matching and destruction rules are built from those answers. Conversions go through a
 * one-based colour: the kind is reduced to a colour, then a kind is built from that colour, with 0
 * leading to NONE. No state is kept, but everything depends on the order and adjacency of the
 * enumerators, so reordering them changes results here.
 */
#include "game/item_kinds.h"

#include <array>
#include <cmath>

namespace game {

namespace {

// Both bounds are inclusive and span 24 values, six colours times four slots. The division and
// remainder below hold only while this block has no gaps.
constexpr int32_t kFirstCookieFamily = static_cast<int32_t>(ITEM_TYPE::COOKIE_1);
constexpr int32_t kLastCookieFamily = static_cast<int32_t>(ITEM_TYPE::COOKIE_6_BOMB_BREAKER);

int32_t Value(ITEM_TYPE kind) {
  return static_cast<int32_t>(kind);
}

// Both ends count as inside, so the enumerators from first to last must be contiguous and of one
// sort.
bool Between(ITEM_TYPE kind, ITEM_TYPE first, ITEM_TYPE last) {
  return Value(kind) >= Value(first) && Value(kind) <= Value(last);
}

// Within 3 ... 26 the kinds come in groups of four per colour: cookie, column, row, bomb.
enum class Slot : int32_t { COOKIE = 0, COLUMN = 1, ROW = 2, BOMB = 3 };

// The range test has to accompany the remainder: 27 lies past the block, yet (27 - 3) % 4 is 0 and
// would pass for a cookie. Inside it, 9 gives 6 % 4 = 2, a row breaker.
bool InCookieGroup(ITEM_TYPE kind, Slot slot) {
  int32_t v = Value(kind);
  return v >= kFirstCookieFamily && v <= kLastCookieFamily &&
         (v - kFirstCookieFamily) % 4 == static_cast<int32_t>(slot);
}

// Inverse of the family part of CookieFamilyColor. Colour 3 with BOMB gives 3 + 4 * 2 + 3 = 14.
ITEM_TYPE GroupKind(int32_t color, Slot slot) {
  if (color < 1 || color > kCookieColorCount) return ITEM_TYPE::NONE;
  return static_cast<ITEM_TYPE>(kFirstCookieFamily + 4 * (color - 1) + static_cast<int32_t>(slot));
}

// Serves runs with one kind per number, where number 1 is `first` itself. `count` must not exceed
// the run's length, or the cast yields a kind of another sort.
ITEM_TYPE Offset(ITEM_TYPE first, int32_t number, int32_t count) {
  if (number < 1 || number > count) return ITEM_TYPE::NONE;
  return static_cast<ITEM_TYPE>(Value(first) + number - 1);
}

// Colour of a plain cookie, a line, bomb or X breaker; 0 for every other kind.
int32_t CookieFamilyColor(ITEM_TYPE kind) {
  // Integer division drops the slot, so all four kinds of a colour agree: 11 to 14 give 8 / 4 to
  // 11 / 4, which is 2, plus 1 = colour 3.
  int32_t v = Value(kind);
  if (v >= kFirstCookieFamily && v <= kLastCookieFamily) return (v - kFirstCookieFamily) / 4 + 1;
  // X breakers form their own run outside the groups of four, one per colour, so a plain
  // difference is enough.
  if (IsXBreaker(kind)) return v - Value(ITEM_TYPE::COOKIE_1_X_BREAKER) + 1;
  return 0;
}

// Position is colour minus 1; both tables must keep the same order, since ColorFromWord turns a
// position back into a colour.
constexpr std::array<std::string_view, kCookieColorCount> kColorWords = {"blue",   "green", "orange",
                                                                         "purple", "red",   "yellow"};
constexpr std::array<std::string_view, kCookieColorCount> kCapitalColorWords = {"Blue",   "Green", "Orange",
                                                                                "Purple", "Red",   "Yellow"};

}  // namespace

bool IsCookie(ITEM_TYPE check) {
  return InCookieGroup(check, Slot::COOKIE);
}
bool IsColumnBreaker(ITEM_TYPE check) {
  return InCookieGroup(check, Slot::COLUMN);
}
bool IsRowBreaker(ITEM_TYPE check) {
  return InCookieGroup(check, Slot::ROW);
}
bool IsBombBreaker(ITEM_TYPE check) {
  return InCookieGroup(check, Slot::BOMB);
}
bool IsXBreaker(ITEM_TYPE check) {
  return Between(check, ITEM_TYPE::COOKIE_1_X_BREAKER, ITEM_TYPE::COOKIE_6_X_BREAKER);
}
bool IsBreaker(ITEM_TYPE check) {
  return IsColumnBreaker(check) || IsRowBreaker(check) || IsBombBreaker(check) || IsXBreaker(check);
}
bool IsRainbow(ITEM_TYPE check) {
  return check == ITEM_TYPE::COOKIE_RAINBOW;
}
bool IsGingerbread(ITEM_TYPE check) {
  return Between(check, ITEM_TYPE::GINGERBREAD_1, ITEM_TYPE::GINGERBREAD_6);
}
bool IsMarshmallow(ITEM_TYPE check) {
  return check == ITEM_TYPE::MARSHMALLOW;
}
bool IsChocolate(ITEM_TYPE check) {
  return Between(check, ITEM_TYPE::CHOCOLATE_1_LAYER, ITEM_TYPE::CHOCOLATE_6_LAYER);
}
bool IsRockCandy(ITEM_TYPE check) {
  return Between(check, ITEM_TYPE::ROCK_CANDY_1, ITEM_TYPE::ROCK_CANDY_6);
}
bool IsCollectible(ITEM_TYPE check) {
  return Between(check, ITEM_TYPE::COLLECTIBLE_1, ITEM_TYPE::COLLECTIBLE_20);
}
bool IsPlaceholder(ITEM_TYPE check) {
  return check == ITEM_TYPE::COOKIE_RAMDOM || check == ITEM_TYPE::GINGERBREAD_RANDOM ||
         check == ITEM_TYPE::ROCK_CANDY_RANDOM;
}

bool Movable(ITEM_TYPE check) {
  // Works by exclusion: a kind added to the enum is movable unless it is ruled out here.
  return !IsChocolate(check) && !IsRockCandy(check);
}

bool Matchable(ITEM_TYPE check) {
  return !IsRainbow(check) && !IsMarshmallow(check) && !IsChocolate(check) && !IsRockCandy(check) &&
         !IsCollectible(check);
}

bool Destroyable(ITEM_TYPE check) {
  return !IsCollectible(check);
}

ITEM_TYPE GetColumnBreaker(ITEM_TYPE check) {
  // A kind without a family colour arrives as colour 0, which the builder's range check turns into
  // NONE.
  return ColumnBreakerOfColor(CookieFamilyColor(check));
}
ITEM_TYPE GetRowBreaker(ITEM_TYPE check) {
  return RowBreakerOfColor(CookieFamilyColor(check));
}
ITEM_TYPE GetBombBreaker(ITEM_TYPE check) {
  return BombBreakerOfColor(CookieFamilyColor(check));
}
ITEM_TYPE GetXBreaker(ITEM_TYPE check) {
  return XBreakerOfColor(CookieFamilyColor(check));
}
ITEM_TYPE GetCookie(ITEM_TYPE check) {
  return CookieOfColor(CookieFamilyColor(check));
}

ITEM_TYPE GetColRowBreaker(ITEM_TYPE check, float directionX, float directionY) {
  // The comparison is strict, so a tie, (0, 0) included, picks the column breaker. Signs are
  // ignored: (-3, 2) gives a row breaker.
  if (std::abs(directionX) > std::abs(directionY)) return GetRowBreaker(check);
  return GetColumnBreaker(check);
}

ITEM_TYPE CookieOfColor(int32_t color) {
  return GroupKind(color, Slot::COOKIE);
}
ITEM_TYPE ColumnBreakerOfColor(int32_t color) {
  return GroupKind(color, Slot::COLUMN);
}
ITEM_TYPE RowBreakerOfColor(int32_t color) {
  return GroupKind(color, Slot::ROW);
}
ITEM_TYPE BombBreakerOfColor(int32_t color) {
  return GroupKind(color, Slot::BOMB);
}
ITEM_TYPE XBreakerOfColor(int32_t color) {
  return Offset(ITEM_TYPE::COOKIE_1_X_BREAKER, color, kCookieColorCount);
}
ITEM_TYPE GingerbreadOfColor(int32_t color) {
  return Offset(ITEM_TYPE::GINGERBREAD_1, color, kCookieColorCount);
}
ITEM_TYPE RockCandyOfColor(int32_t color) {
  return Offset(ITEM_TYPE::ROCK_CANDY_1, color, kCookieColorCount);
}
ITEM_TYPE ChocolateOfLayers(int32_t layers) {
  return Offset(ITEM_TYPE::CHOCOLATE_1_LAYER, layers, 6);
}
ITEM_TYPE CollectibleOfNumber(int32_t number) {
  return Offset(ITEM_TYPE::COLLECTIBLE_1, number, kCollectibleCount);
}

int32_t ColorOfKind(ITEM_TYPE kind) {
  // Zero means no family matched, so the remaining runs are tried.
  if (int32_t color = CookieFamilyColor(kind); color != 0) return color;
  if (IsGingerbread(kind)) return Value(kind) - Value(ITEM_TYPE::GINGERBREAD_1) + 1;
  if (IsRockCandy(kind)) return Value(kind) - Value(ITEM_TYPE::ROCK_CANDY_1) + 1;
  // This may exceed 6, so a result from here is not necessarily valid for ColorWord or the
  // colour-based builders.
  if (IsCollectible(kind)) return Value(kind) - Value(ITEM_TYPE::COLLECTIBLE_1) + 1;
  return 0;
}

int32_t ChocolateLayers(ITEM_TYPE kind) {
  return IsChocolate(kind) ? Value(kind) - Value(ITEM_TYPE::CHOCOLATE_1_LAYER) + 1 : 0;
}

std::string_view ColorWord(int32_t color) {
  // Checked before the subtraction, because colour 0 would otherwise become a huge unsigned index.
  if (color < 1 || color > kCookieColorCount) return {};
  return kColorWords[static_cast<size_t>(color - 1)];
}

std::string_view CapitalColorWord(int32_t color) {
  if (color < 1 || color > kCookieColorCount) return {};
  return kCapitalColorWords[static_cast<size_t>(color - 1)];
}

std::optional<int32_t> ColorFromWord(std::string_view word) {
  // The match is exact and case-sensitive: "green" gives 2, while "Green" or an empty word gives
  // nullopt, not 0.
  for (size_t i = 0; i < kColorWords.size(); ++i) {
    if (kColorWords[i] == word) return static_cast<int32_t>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace game
