#pragma once

// The play scene's coin shop: the player's coins and the five coin packs with their prices.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace progress::shop {

class UIShopPopupPlay : public engine::Component {
 public:
  engine::Ref<engine::Text> coinAmount;
  engine::Ref<engine::Text> coin1, coin2, coin3, coin4, coin5;
  engine::Ref<engine::Text> cost1, cost2, cost3, cost4, cost5;

  void Start() override;
  void UpdateCoinAmountLabel();
  void ButtonClickAudio();
  void CloseButtonClick();
};

}  // namespace progress::shop
