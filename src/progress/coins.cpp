/*
 * Changes the coin balance by reading the total from the GameData instance, working out the new
 * one in 64 bits and handing it back to be saved.
 */
#include "progress/coins.h"

#include <algorithm>
#include <limits>

#include "progress/game_data.h"

namespace progress {

namespace {
constexpr int64_t kMaxCoins = std::numeric_limits<int32_t>::max();
}

int32_t CoinBalance() {
  GameData* data = GameData::instance();
  return data == nullptr ? 0 : data->GetPlayerCoin();
}

bool AddCoins(int64_t amount) {
  GameData* data = GameData::instance();
  if (data == nullptr) return false;
  // Both terms lie within int32 range after the clamp, so the sum cannot overflow int64.
  const int64_t clamped = std::clamp<int64_t>(amount, -kMaxCoins, kMaxCoins);
  // With a balance of 30, an amount of -50 gives -20, which is stored as 0.
  data->SavePlayerCoin(std::clamp<int64_t>(data->GetPlayerCoin() + clamped, 0, kMaxCoins));
  return true;
}

bool SpendCoins(int64_t price) {
  GameData* data = GameData::instance();
  if (data == nullptr || price < 0 || data->GetPlayerCoin() < price) return false;
  data->SavePlayerCoin(data->GetPlayerCoin() - price);
  return true;
}

}  // namespace progress
