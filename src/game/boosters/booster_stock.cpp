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
    default:
      return 0;
  }
}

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
    default:
      return;
  }
}

}  // namespace game
