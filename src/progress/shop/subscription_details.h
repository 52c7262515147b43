#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace progress::shop {

// The weekly timer of one subscription.
struct TimeControlers {
  std::string ID;
  bool CanTick = false;  // the weekly timer runs
  int32_t CoinAmount = 0;
  engine::Ref<engine::Text> DebugTimeText;

  TimeControlers(std::string id, bool canTick, int32_t coinAmount = 0) : ID(std::move(id)), CanTick(canTick) {
    if (coinAmount > 0) CoinAmount = coinAmount;
  }
};

// One weekly subscription: its product, its price text, the coins it pays on purchase and each
// week, and its timer.
struct SubscriptionDetails {
  int32_t Index = 0;
  std::string ID;
  std::string Price;
  int32_t CoinAmount = 0;
  std::string Receipt;
  bool IsActive = false;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> RewardScreen;
  std::optional<TimeControlers> TC;

  SubscriptionDetails(std::string id, std::string price, int32_t coinAmount, std::string receipt)
      : ID(std::move(id)), Price(std::move(price)), CoinAmount(coinAmount), Receipt(std::move(receipt)) {}
};

}  // namespace progress::shop
