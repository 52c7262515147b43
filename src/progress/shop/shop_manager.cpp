/*
 * Turns taps in the shop popups into purchases and coin grants. Purchase, subscription and video
 * taps first pass TakeLock, then go on to InAppManager, SubscriptionControl or a rewarded video. A
 * grant adds its coins first and calls UpdateCoinAmountLabel last, because the labels hold plain
 * text that has to be rewritten after the balance changes. The static functions look up their
 * targets when called, so they need no living ShopManager.
 */
#include "progress/shop/shop_manager.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/configure.h"
#include "kit/nimbo_logger.h"
#include "popups/popup.h"
#include "popups/rewarded_video_source.h"
#include "popups/ui_lose_popup.h"
#include "progress/coins.h"
#include "progress/map/map_scene.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/player_coins_panel.h"
#include "progress/shop/shop_popup_names.h"
#include "progress/shop/subscription_control.h"
#include "progress/shop/ui_shop_popup_map.h"
#include "progress/shop/ui_shop_popup_play.h"

namespace progress::shop {

ShopManager* ShopManager::instance() {
  return instance_.get();
}

void ShopManager::Awake() {
  // The first living manager keeps the slot. Another one made meanwhile does not take it over, and
  // its OnDestroy leaves the slot alone.
  if (!instance_) instance_ = this;
}

void ShopManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

bool ShopManager::TakeLock() {
  if (clicking) return false;
  // Set before the coroutine starts, so a further tap is refused until ReleaseLock clears it. The
  // lock stays taken even when the caller then finds nothing to do, such as no InAppManager or no
  // video ready.
  clicking = true;
  StartCoroutine(ReleaseLock());
  return true;
}

engine::Routine ShopManager::ReleaseLock() {
  co_await engine::WaitForSecondsRealtime{kLockSeconds};
  clicking = false;
}

void ShopManager::BuyButtonClick(int32_t product) {
  if (!TakeLock()) return;
  InAppManager* manager = InAppManager::instance();
  if (!manager) return;
  // 1 to 5 are coin packs, and 6 is the subscription, which also clears the selection. Any other
  // number buys what SetSelectedPack stored: after SetSelectedPack(6), BuyButtonClick(0) asks for
  // the subscription.
  if (product >= 1 && product <= 5) {
    manager->SelectedPack = product;
    manager->BuyCoinPack(false);
  } else if (product == 6) {
    manager->SelectedPack = 0;
    manager->BuyCoinPack(true);
  } else {
    manager->BuyCoinPack(manager->SelectedPack == 6);
  }
}

void ShopManager::SetSelectedPack(int32_t product) {
  if (InAppManager* manager = InAppManager::instance()) manager->SelectedPack = product;
}

void ShopManager::BuySubClick(std::string_view id) {
  if (!TakeLock()) return;
  if (SubscriptionControl* control = SubscriptionControl::Instance()) control->BuySubClick(id);
}

void ShopManager::WatchVideoForCoinButtonClick() {
  if (!TakeLock()) return;
  std::shared_ptr<popups::RewardedVideoSource> source =
      rewardedVideo ? rewardedVideo : popups::DefaultRewardedVideoSource();
  if (!source || !source->IsReady()) {
    NimboLogger::Log("### Reward NOT lOADED");
    return;
  }
  NimboLogger::Log("### Reward WATCH!");
  // The popup can be destroyed before the video ends, so the callback holds a Ref it can test
  // instead of a raw pointer that would dangle.
  engine::Ref<ShopManager> self = this;
  popups::ShowRewardedVideo(*source, [self](bool rewarded) {
    if (ShopManager* shop = self.get()) {
      shop->OnReward(rewarded);
    } else if (rewarded) {
      // The shop closed while the video played: the reward is still the player's.
      AddCoins(game::Configure::instance().watchVideoCoin);
      UpdateCoinAmountLabel();
    }
  });
}

void ShopManager::OnReward(bool isReward) {
  if (!isReward) {
    NimboLogger::Log("### Reward FAIL!");
    return;
  }
  NimboLogger::Log("### Reward OK!");
  AddCoins(game::Configure::instance().watchVideoCoin);
  popups::PlayCue("CoinAddAudio");
  UpdateCoinAmountLabel();
}

bool ShopManager::FbLoginPlusCoin() {
  // A missing key reads as 0 and counts as not yet paid.
  if (engine::PlayerPrefs::GetInt(kFbLoginGrantedKey, 0) == 1) return false;
  // Marked before the coins are added: a crash in between loses these coins rather than
  // letting every later login pay again.
  engine::PlayerPrefs::SetInt(kFbLoginGrantedKey, 1);
  engine::PlayerPrefs::Save();
  AddCoins(game::Configure::instance().FBLoginCoin);
  popups::PlayCue("CoinAddAudio");
  UpdateCoinAmountLabel();
  return true;
}

void ShopManager::SubRewardPlusCoin(int64_t amount) {
  NimboLogger::Log("sub login plus coin");
  AddCoins(amount);
  popups::PlayCue("CoinAddAudio");
  UpdateCoinAmountLabel();
}

void ShopManager::UpdateCoinAmountLabel() {
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed()) continue;
    if (auto* panel = object->GetComponent<PlayerCoinsPanel>()) panel->Refresh();
  }
  // The play shop is looked for first. While it is open, its own label and the lose popup's are
  // rewritten and the map is not looked up. The names searched for end in "(Clone)", so the bare
  // template name would not match.
  if (engine::GameObject* shop = engine::GameObject::Find(std::string(kShopPopupPlay) + "(Clone)")) {
    if (auto* play = shop->GetComponent<UIShopPopupPlay>()) play->UpdateCoinAmountLabel();
    if (engine::GameObject* lose = engine::GameObject::Find("LosePopup(Clone)"))
      if (auto* popup = lose->GetComponent<popups::UILosePopup>(); popup && popup->coinText)
        popup->coinText->text = std::to_string(CoinBalance());
  } else if (engine::GameObject* map = engine::GameObject::Find("MapScene")) {
    if (auto* scene = map->GetComponent<MapScene>()) scene->UpdateCoinAmountLabel();
  }
}

void ShopManager::RefreshSubscriptionButtons() {
  if (UIShopPopupMap* shop = UIShopPopupMap::Instance())
    shop->DisableSubBtn(UIShopPopupMap::SubscriptionActive());
}

void ShopManager::ShowSubscriptionReward(int64_t coins) {
  if (UIShopPopupMap* shop = UIShopPopupMap::Instance()) shop->ShowReward(coins);
}

}  // namespace progress::shop
