/*
 * Shows the player's coins when the shop starts and closes through the Popup component on the same
 * object; the label is not polled, so a later change needs another call to UpdateCoinAmountLabel.
 */
#include "popups/ui_shop_popup_play.h"

#include <string>

#include "engine/game_object.h"
#include "game/turn/level_result.h"
#include "popups/popup.h"
#include "progress/game_data.h"

namespace popups {

void UIShopPopupPlay::Start() {
  UpdateCoinAmountLabel();
}

void UIShopPopupPlay::UpdateCoinAmountLabel() {
  if (coinAmount) coinAmount->text = std::to_string(game::TheGameData().GetPlayerCoin());
}

void UIShopPopupPlay::ButtonClickAudio() {
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
}

void UIShopPopupPlay::CloseButtonClick() {
  ButtonClickAudio();
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}

}  // namespace popups
