// The shop's buttons and the store's sheet, as a player taps them.

#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/configure.h"
#include "progress/shop/shop_fixture.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/shop_popups.h"
#include "progress/shop/store/store_sheet.h"
#include "progress/shop/ui_shop_popup_map.h"

namespace progress::shop {
namespace {

// Opens the shop popup from its template, or puts the store's sheet in front of a purchase, clicks
// the buttons and runs a few frames for the store to answer. The shop's buttons share a lock of
// about a second, so a test that buys twice lets time pass between clicks. With a sheet set, a
// purchase waits until one of its buttons is clicked.
class ShopButtonsTest : public ShopTest {
 protected:
  ShopManager* OpenShop() {
    RegisterShopPopupTemplates();
    engine::GameObject* shop = engine::Resources::Instantiate("ShopPopupMap");
    Frames(1);
    return shop ? shop->GetComponent<ShopManager>() : nullptr;
  }
  void Seconds(double seconds) {
    double until = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < until) world_->Step();
  }
};

TEST_F(ShopButtonsTest, TapsWithinASecondBuyOnce) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->BuyButtonClick(1);
  shop->BuyButtonClick(2);  // another button of the same shop shares the lock
  Frames(3);
  EXPECT_EQ(Coins(), game::Configure::instance().product1Coin);
  // Just past the lock, so the next click counts. The total of twice product1Coin shows that the
  // click on pack 2 was dropped.
  Seconds(1.1);
  shop->BuyButtonClick(1);
  Frames(3);
  EXPECT_EQ(Coins(), 2 * game::Configure::instance().product1Coin);
}

TEST_F(ShopButtonsTest, TheMapsWeeklyPackBuysTheFirstSubscription) {
  ShopManager* shop = OpenShop();
  // Numbers 1 to 5 are coin packs; 6 leads to the weekly subscription instead.
  shop->BuyButtonClick(6);
  Frames(3);
  EXPECT_EQ(Coins(), control_->Find(Weekly())->CoinAmount);
  EXPECT_TRUE(UIShopPopupMap::SubscriptionActive());
}

TEST_F(ShopButtonsTest, TheLoginRewardIsPaidOncePerDevice) {
  EXPECT_TRUE(ShopManager::FbLoginPlusCoin());
  // The restart reads the preferences and progress from disk again, so the reward has to be
  // remembered there.
  Restart();
  EXPECT_FALSE(ShopManager::FbLoginPlusCoin());
  EXPECT_EQ(Coins(), game::Configure::instance().FBLoginCoin);
}

TEST_F(ShopButtonsTest, TheStoreSheetBuysOnlyOnBuy) {
  RegisterStoreSheetTemplate();
  store_->SetSheet(ShowStoreSheet);
  // Looks the sheet up at each call, because every purchase opens a new one; the result is null
  // while none is open.
  auto sheetButton = [](const char* name) {
    engine::GameObject* sheet = engine::GameObject::Find("StoreSheet(Clone)");
    return sheet ? sheet->transform().Find("Card")->Find(name)->gameObject()->GetComponent<engine::Button>()
                 : nullptr;
  };
  BuyPack(3);
  ASSERT_NE(sheetButton("StoreCancel"), nullptr);
  sheetButton("StoreCancel")->Click();
  Frames(3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(engine::GameObject::Find("StoreSheet(Clone)"), nullptr);

  BuyPack(3);
  sheetButton("StoreBuy")->Click();
  Frames(3);
  EXPECT_EQ(Coins(), game::Configure::instance().product3Coin);

  // A sheet that goes away without an answer (a crash, a scene change) buys nothing.
  BuyPack(3);
  ASSERT_NE(sheetButton("StoreBuy"), nullptr);
  Restart();
  EXPECT_EQ(Coins(), game::Configure::instance().product3Coin);
  // Of the three purchases only the confirmed one counts as an attempt, and the count survives the
  // restart.
  EXPECT_EQ(store_->attempts(), 1);
}

}  // namespace
}  // namespace progress::shop
