/*
 * Fills the coin shop's labels when it starts and handles its click sound and closing. Pack
 * amounts come from InAppManager, prices from the store where it has a text for them. The balance
 * label is a snapshot, read at start and again whenever UpdateCoinAmountLabel is called.
 */
#include "progress/shop/ui_shop_popup_play.h"

#include <fmt/format.h>

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/popup.h"
#include "progress/coins.h"
#include "progress/shop/in_app_manager.h"

namespace progress::shop {

void UIShopPopupPlay::Start() {
  UpdateCoinAmountLabel();
  engine::Ref<engine::Text>* amounts[] = {&coin1, &coin2, &coin3, &coin4, &coin5};
  engine::Ref<engine::Text>* costs[] = {&cost1, &cost2, &cost3, &cost4, &cost5};
  InAppManager* manager = InAppManager::instance();
  // Slot k shows product k + 1, so k = 0 fills coin1 and cost1 from "product_1"; the two arrays
  // must keep that order.
  for (int k = 0; k < 5; ++k) {
    std::string product = fmt::format("product_{}", k + 1);
    if (*amounts[k]) (*amounts[k])->text = std::to_string(InAppManager::CoinsOfPack(product));
    // An empty text, also the result of having no manager, falls back to the configured price with
    // two decimals: 1.5 shows as 1.50.
    std::string store = manager ? manager->GetPriceString(product) : std::string();
    if (*costs[k])
      (*costs[k])->text =
          store.empty() ? fmt::format("{:.2f}", InAppManager::ConfiguredPriceOfPack(product)) : store;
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
