/*
 * Drives the map's shop popup: it fills in coin amounts and prices, greys out the subscription
 * offer while it runs, and shows or hides the reward notice and login offer. Prices and amounts
 * come from InAppManager and the configuration, and the subscription state from the preferences.
 * DisableSubBtn is the common end of Awake, OnEnable and FillTexts, so the button and its label
 * change together. The scene's references may be unset, and the code tests them before use.
 */
#include "progress/shop/ui_shop_popup_map.h"

#include <fmt/format.h>

#include <string>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "game/configure.h"
#include "kit/nimbo_logger.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/subscription_control.h"

namespace progress::shop {

namespace {

constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1};

// The store's localized price wins. Without a manager, or when it gives an empty text, the
// configured price is formatted in dollars, so 0.99 becomes "$0.99".
std::string PriceText(std::string_view productId, float configured) {
  InAppManager* manager = InAppManager::instance();
  std::string store = manager ? manager->GetPriceString(productId) : std::string();
  return store.empty() ? fmt::format("${:.2f}", configured) : store;
}

}  // namespace

UIShopPopupMap* UIShopPopupMap::Instance() {
  return instance_.get();
}

// Reads the stored flag rather than a SubscriptionControl object, so the answer does not depend on
// one being alive.
bool UIShopPopupMap::SubscriptionActive() {
  return engine::PlayerPrefs::GetInt(SubscriptionControl::SubactiveKey(InAppManager::FirstSubscriptionId()),
                                     0) == 1;
}

void UIShopPopupMap::Awake() {
  // The newest popup takes the place of an earlier one.
  instance_ = this;
  DisableSubBtn(SubscriptionActive());
}

void UIShopPopupMap::OnEnable() {
  // The subscription may have started or expired while the popup was disabled, so its state is
  // read again.
  DisableSubBtn(SubscriptionActive());
}

void UIShopPopupMap::OnDestroy() {
  // A popup that has already been replaced must not clear the reference to its successor.
  if (instance_.get() == this) instance_ = nullptr;
}

void UIShopPopupMap::Start() {
  FillTexts();
  DisableSubBtn(SubscriptionActive());
  // The login offer goes away once its reward was granted or the player is logged in; wasLoggedIn
  // is optional and is tested before it is called.
  if (fblogin && (engine::PlayerPrefs::GetInt(ShopManager::kFbLoginGrantedKey, 0) == 1 ||
                  (wasLoggedIn && wasLoggedIn())))
    fblogin->SetActive(false);
  HideReward();
}

void UIShopPopupMap::FillTexts() {
  // Pointers to the members, so that one loop serves five packs: k = 0 fills coin1 and cost1 from
  // "product_1". The sixth price is absent because DisableSubBtn writes it.
  engine::Ref<engine::Text>* amounts[] = {&coin1, &coin2, &coin3, &coin4, &coin5};
  engine::Ref<engine::Text>* costs[] = {&cost1, &cost2, &cost3, &cost4, &cost5};
  for (int k = 0; k < 5; ++k) {
    std::string product = fmt::format("product_{}", k + 1);
    if (*amounts[k]) (*amounts[k])->text = std::to_string(InAppManager::CoinsOfPack(product));
    if (*costs[k]) (*costs[k])->text = PriceText(product, InAppManager::ConfiguredPriceOfPack(product));
  }
  if (coin6)
    coin6->text =
        popups::PlayerText("txt_shop_weekly", std::to_string(game::Configure::instance().product6Coin));
  DisableSubBtn(SubscriptionActive());
}

void UIShopPopupMap::DisableSubBtn(bool status) {
  engine::GameObject* button = SubButton.get();
  if (!button) return;
  // The button's face is its own picture; its label says the subscription runs in place of the price.
  if (auto* picture = button->GetComponent<engine::Image>())
    picture->color = status ? kGreyed : engine::Color::white();
  // Grey alone would still take taps, so the button is also made non-interactable; passing false
  // undoes both.
  if (auto* face = button->GetComponent<engine::Button>()) face->interactable = !status;
  if (cost6)
    cost6->text =
        status ? popups::PlayerText("txt_shop_subscribed")
               : PriceText(InAppManager::FirstSubscriptionId(), game::Configure::instance().product6Price);
}

void UIShopPopupMap::Login() {
  if (!socialLogin) {
    NimboLogger::Log("Shop: no social login in this build");
    return;
  }
  socialLogin();
}

// Static, so callers need no popup at hand; with none open it does nothing.
void UIShopPopupMap::HideLoginOffer() {
  if (UIShopPopupMap* shop = Instance(); shop && shop->fblogin) shop->fblogin->SetActive(false);
}

void UIShopPopupMap::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

void UIShopPopupMap::CloseButtonClick() {
  ButtonClickAudio();
  if (auto* popup = gameObject()->GetComponent<popups::Popup>()) popup->Close();
}

void UIShopPopupMap::ShowReward(int64_t coins) {
  // The text is set before the notice becomes visible, so an earlier amount does not show.
  if (rewardNoticeText)
    rewardNoticeText->text = popups::PlayerText("txt_shop_reward_coins", std::to_string(coins));
  if (rewardNotice) rewardNotice->SetActive(true);
}

void UIShopPopupMap::HideReward() {
  if (rewardNotice) rewardNotice->SetActive(false);
}

}  // namespace progress::shop
