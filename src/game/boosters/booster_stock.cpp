/*
 * Maps each booster type to its own getter and setter in the player's progress store, so callers
 * can handle stock by type alone. The two predicates split the types into in-play and begin
 * boosters without overlap, and the read and write switches both cover the eight types the
 * predicates accept. A new booster needs a case in one predicate and in both switches: left out of
 * a switch, it reads as 0 or its saves are dropped silently.
 */
#include "game/boosters/booster_stock.h"

#include "progress/game_data.h"

namespace game {

bool IsInPlayBooster(BOOSTER_TYPE type) {
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
    case BOOSTER_TYPE::COLUMN_BREAKER:
    case BOOSTER_TYPE::ROW_BREAKER:
    case BOOSTER_TYPE::RAINBOW_BREAKER:
    case BOOSTER_TYPE::OVEN_BREAKER:
      return true;
    default:
      return false;
  }
}

bool IsBeginBooster(BOOSTER_TYPE type) {
  return type == BOOSTER_TYPE::BEGIN_FIVE_MOVES || type == BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER ||
         type == BOOSTER_TYPE::BEGIN_BOMB_BREAKER;
}

int32_t BoosterStock(progress::GameData& data, BOOSTER_TYPE type) {
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      return data.GetSingleBreaker();
    case BOOSTER_TYPE::COLUMN_BREAKER:
      return data.GetColumnBreaker();
    case BOOSTER_TYPE::ROW_BREAKER:
      return data.GetRowBreaker();
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return data.GetRainbowBreaker();
    case BOOSTER_TYPE::OVEN_BREAKER:
      return data.GetOvenBreaker();
    case BOOSTER_TYPE::BEGIN_FIVE_MOVES:
      return data.GetBeginFiveMoves();
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
      return data.GetBeginRainbow();
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
      return data.GetBeginBombBreaker();
    default:
      // Any type without a case, not only NONE, counts as out of stock.
      return 0;
  }
}

// Takes the new total, not a difference: with 3 in stock, using one means passing 2.
void SaveBoosterStock(progress::GameData& data, BOOSTER_TYPE type, int64_t stock) {
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      return data.SaveSingleBreaker(stock);
    case BOOSTER_TYPE::COLUMN_BREAKER:
      return data.SaveColumnBreaker(stock);
    case BOOSTER_TYPE::ROW_BREAKER:
      return data.SaveRowBreaker(stock);
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return data.SaveRainbowBreaker(stock);
    case BOOSTER_TYPE::OVEN_BREAKER:
      return data.SaveOvenBreaker(stock);
    case BOOSTER_TYPE::BEGIN_FIVE_MOVES:
      return data.SaveBeginFiveMoves(stock);
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
      return data.SaveBeginRainbow(stock);
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
      return data.SaveBeginBombBreaker(stock);
    default:
      return;
  }
}

}  // namespace game
