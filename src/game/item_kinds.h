#pragma once

// What a piece kind is and what it may do, asked of the kind alone. `Item` answers the same
// questions for its own `type` (and adds the cage rule to movability).

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/enums.h"

namespace game {

// Cookie colours are 1 ... 6; 0 means no colour (rainbow, marshmallow, chocolate).
inline constexpr int32_t kCookieColorCount = 6;
inline constexpr int32_t kCollectibleCount = 20;

bool IsCookie(ITEM_TYPE check);  // the six plain cookies; breakers are not cookies
bool IsColumnBreaker(ITEM_TYPE check);
bool IsRowBreaker(ITEM_TYPE check);
bool IsBombBreaker(ITEM_TYPE check);
bool IsXBreaker(ITEM_TYPE check);
bool IsBreaker(ITEM_TYPE check);  // column, row, bomb or X breaker; the rainbow is not one
bool IsRainbow(ITEM_TYPE check);
bool IsGingerbread(ITEM_TYPE check);  // GINGERBREAD_1 ... 6, not the placeholder
bool IsMarshmallow(ITEM_TYPE check);
bool IsChocolate(ITEM_TYPE check);
bool IsRockCandy(ITEM_TYPE check);  // ROCK_CANDY_1 ... 6, not the placeholder
bool IsCollectible(ITEM_TYPE check);
// The three placeholders that level data may hold and that are resolved when a piece is made.
bool IsPlaceholder(ITEM_TYPE check);

// Movability of the kind alone: chocolate and rock candy never move. A cage blocks any piece;
// that part belongs to `Item`, which knows its cell.
bool Movable(ITEM_TYPE check);
// Gingerbread matches like a cookie of its colour; rainbow, marshmallow, chocolate, rock candy
// and collectibles never match.
bool Matchable(ITEM_TYPE check);
// Collectibles leave only through their exits (or a forced destroy).
bool Destroyable(ITEM_TYPE check);

// A plain cookie or one of its breakers (column, row, bomb, X) of colour c becomes that kind of
// colour c; every other kind, gingerbread and rock candy included, gives NONE.
ITEM_TYPE GetColumnBreaker(ITEM_TYPE check);
ITEM_TYPE GetRowBreaker(ITEM_TYPE check);
ITEM_TYPE GetBombBreaker(ITEM_TYPE check);
ITEM_TYPE GetXBreaker(ITEM_TYPE check);
ITEM_TYPE GetCookie(ITEM_TYPE check);
// A row breaker for a mostly horizontal gesture (|x| > |y|), otherwise a column breaker.
ITEM_TYPE GetColRowBreaker(ITEM_TYPE check, float directionX, float directionY);

// Kinds of a given colour (1 ... 6; a collectible's number is 1 ... 20, a chocolate's layers
// 1 ... 6). NONE for a number out of range.
ITEM_TYPE CookieOfColor(int32_t color);
ITEM_TYPE ColumnBreakerOfColor(int32_t color);
ITEM_TYPE RowBreakerOfColor(int32_t color);
ITEM_TYPE BombBreakerOfColor(int32_t color);
ITEM_TYPE XBreakerOfColor(int32_t color);
ITEM_TYPE GingerbreadOfColor(int32_t color);
ITEM_TYPE RockCandyOfColor(int32_t color);
ITEM_TYPE ChocolateOfLayers(int32_t layers);
ITEM_TYPE CollectibleOfNumber(int32_t number);

// The colour a piece of this kind carries: 1 ... 6 for cookies, breakers, gingerbread and rock
// candy, the number 1 ... 20 for collectibles, 0 for everything else (placeholders included).
int32_t ColorOfKind(ITEM_TYPE kind);
// Layers of a chocolate kind, 0 for other kinds.
int32_t ChocolateLayers(ITEM_TYPE kind);

// The colour words used in resource and tile names: 1 "blue", 2 "green", 3 "orange",
// 4 "purple", 5 "red", 6 "yellow"; "" for any other number.
std::string_view ColorWord(int32_t color);
// "Blue" ... "Yellow", as the effect names write them; "" for any other number.
std::string_view CapitalColorWord(int32_t color);
std::optional<int32_t> ColorFromWord(std::string_view word);

}  // namespace game
