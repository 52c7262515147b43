#pragma once

// The map's shop: five coin packs and the weekly pack with their prices, the player's coins and
// boosters, coins for a video and for a social login, and the notice of a weekly payout.
//
// Its subscription button reads the first subscription's ID + "Subactive": the weekly pack it
// sells is that subscription, and the store start-up writes that key.

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

namespace progress::shop {

class UIShopPopupMap : public engine::Component {
 public:
  static UIShopPopupMap* Instance();
  // Whether the first subscription is active (the key above).
  static bool SubscriptionActive();

  engine::Ref<engine::Image> topBar;
  engine::Ref<engine::Text> coin1, coin2, coin3, coin4, coin5, coin6;
  engine::Ref<engine::Text> cost1, cost2, cost3, cost4, cost5, cost6;
  engine::Ref<engine::GameObject> fblogin;
  engine::Ref<engine::GameObject> SubButton;
  engine::Ref<engine::GameObject> rewardNotice;
  engine::Ref<engine::Text> rewardNoticeText;

  // The social login the offer starts, and whether a login was ever made on this device (the
  // offer then stays hidden); given by the social part of the game.
  static inline std::function<void()> socialLogin;
  static inline std::function<bool()> wasLoggedIn;
  // Hides the login offer of the open shop: a social login has succeeded.
  static void HideLoginOffer();

  void DisableSubBtn(bool status);
  void Login();
  void ButtonClickAudio();
  void CloseButtonClick();
  void ShowReward(int64_t coins);
  void HideReward();
  // Fills the amounts and prices (the store's price text where the store has one).
  void FillTexts();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<UIShopPopupMap> instance_;
};

}  // namespace progress::shop
