#include "progress/shop/ui_shop_popup_play.h"

#include <fmt/format.h>

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/configure.h"
#include "popups/popup.h"
#include "progress/coins.h"
#include "progress/shop/in_app_manager.h"

namespace progress::shop {

void UIShopPopupPlay::Start() {
  UpdateCoinAmountLabel();
  const game::Configure& c = game::Configure::instance();
  const int32_t coins[] = {c.product1Coin, c.product2Coin, c.product3Coin, c.product4Coin, c.product5Coin};
  const float prices[] = {c.product1Price, c.product2Price, c.product3Price, c.product4Price,
                          c.product5Price};
  engine::Ref<engine::Text>* amounts[] = {&coin1, &coin2, &coin3, &coin4, &coin5};
  engine::Ref<engine::Text>* costs[] = {&cost1, &cost2, &cost3, &cost4, &cost5};
  InAppManager* manager = InAppManager::instance();
  for (int k = 0; k < 5; ++k) {
    if (*amounts[k]) (*amounts[k])->text = std::to_string(coins[k]);
    std::string store = manager ? manager->GetPriceString(fmt::format("product_{}", k + 1)) : std::string();
    if (*costs[k]) (*costs[k])->text = store.empty() ? fmt::format("{:.2f}", prices[k]) : store;
  }
}

void UIShopPopupPlay::UpdateCoinAmountLabel() {
  if (coinAmount) coinAmount->text = std::to_string(CoinBalance());
}

void UIShopPopupPlay::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

void UIShopPopupPlay::CloseButtonClick() {
  ButtonClickAudio();
  if (auto* popup = gameObject()->GetComponent<popups::Popup>()) popup->Close();
}

}  // namespace progress::shop
