/*
 * Drives the booster purchase popups through their buttons on a playing board, and checks the
 * coins, the stock, the board's state and the stored progress. The fixture's hook builds the bar
 * and attaches the popups to it; OpenPopupOf then saves the coins, starts the bar and taps a
 * booster, after which a test clicks parts of the popup by name. A popup needs a step between
 * opening and the reading of its texts, and a closed one stays findable until its removal delay
 * has passed. Scripted videos and a counting shop opener are put into the popup once it is open,
 * before the tap they are to catch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/boosters/booster_bar_fixture.h"
#include "popups/booster_popups.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_templates.h"
#include "popups/ui_booster_popup.h"
#include "popups/ui_shop_popup_play.h"

namespace game::testing {
namespace {

// A video source told by the test whether a video is ready and whether it rewards.
class ScriptedVideos : public popups::RewardedVideoSource {
 public:
  // `ready` and `rewards` are separate, so a test can offer a reward that must not be reached
  // because no video is ready.
  ScriptedVideos(bool ready, bool rewards) : ready_(ready), rewards_(rewards) {}
  bool IsReady() const override { return ready_; }
  // The callback runs before Show returns, so the popup hears of the video's end while its own
  // click is still being handled.
  void Show(std::function<void(bool rewarded)> onDone) override {
    ++shown;
    onDone(rewards_);
  }
  int shown = 0;

 private:
  bool ready_, rewards_;
};

// Takes the coin shop's place in a popup, so that a refused purchase is counted and no shop is
// drawn over the popup.
class CountingOpener : public PopupOpenerBase {
 public:
  int opened = 0;
  void OpenPopup() override { ++opened; }
};

// The bar with the real purchase popups and coin shop on a level where every booster shows.
class BoosterPopupTest : public BoosterBarTest {
 protected:
  BoosterPopupTest() {
    // The bar has to exist before the popups can be attached to it, and both must be in place
    // before a test taps a booster.
    beforeStart_ = [this](Board& board) {
      bar_ = BuildBoosterBar(board, *hud_.canvas);
      popups::AttachBoosterPopups(*bar_);
    };
  }

  // Starts with `coins` and no stock, and taps the booster's button: its popup opens.
  popups::UIBoosterPopup* OpenPopupOf(BOOSTER_TYPE type, int32_t coins) {
    // Saved before the bar starts, so the level begins with this balance. The result is null when
    // the tap opened no popup; callers assert on it before they use it.
    TheGameData().SavePlayerCoin(coins);
    StartBar(25);
    Tap(type);
    engine::GameObject* popup = Open(popups::BoosterPopupName(type));
    if (!popup) return nullptr;
    Step();  // it starts
    return popup->GetComponent<popups::UIBoosterPopup>();
  }
  static engine::GameObject* Open(std::string_view templateName) {
    // Instances carry the template's name with "(Clone)" behind it. An object that is already
    // destroyed but can still be found counts as closed.
    engine::GameObject* popup = engine::GameObject::Find(std::string(templateName) + "(Clone)");
    return popup && !popup->isDestroyed() ? popup : nullptr;
  }
  static void Click(popups::UIBoosterPopup& popup, const char* button) {
    // A wrong button name fails the test here with that name, but the ASSERT returns from this
    // helper only and the test body runs on.
    engine::Transform* found = popup.transform().Find(button);
    ASSERT_NE(found, nullptr) << button;
    found->gameObject()->GetComponent<engine::Button>()->Click();
  }
  // Sixty steps make a second, and one more carries the clock past the limit: 0.5 seconds are 30 +
  // 1 = 31 steps.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }
  int32_t Coins() { return TheGameData().GetPlayerCoin(); }
};

TEST_F(BoosterPopupTest, ThePackagesShowTheBoostersPricesAndAmounts) {
  // The expected prices and amounts are read from the configuration, so a change of price needs no
  // change here.
  const Configure& c = Configure::instance();
  struct Case {
    BOOSTER_TYPE type;
    int32_t cost1, cost2;
  } cases[] = {
      {BOOSTER_TYPE::SINGLE_BREAKER, c.singleBreakerCost1, c.singleBreakerCost2},
      {BOOSTER_TYPE::RAINBOW_BREAKER, c.rainbowBreakerCost1, c.rainbowBreakerCost2},
      {BOOSTER_TYPE::OVEN_BREAKER, c.ovenBreakerCost1, c.ovenBreakerCost2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(ToName(each.type));
    NewWorld();
    popups::UIBoosterPopup* popup = OpenPopupOf(each.type, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->booster, each.type);
    EXPECT_EQ(popup->cost1->text, std::to_string(each.cost1));
    EXPECT_EQ(popup->cost2->text, std::to_string(each.cost2));
    EXPECT_EQ(popup->amount1->text, "x" + std::to_string(c.package1Amount));
    EXPECT_EQ(popup->amount2->text, "x" + std::to_string(c.package2Amount));
  }
}

TEST_F(BoosterPopupTest, BuyingAPackageSpendsItsPriceStocksTheBoosterAndStartsIt) {
  // `left` and `stock` are the values after the purchase. The first case pays the exact price and
  // must end at 0 coins, which shows that the comparison accepts equality; the second must keep
  // its 7 extra coins.
  const Configure& c = Configure::instance();
  struct Case {
    const char* name;
    BOOSTER_TYPE type;
    const char* button;
    int32_t coins, left, stock;
  } cases[] = {
      {"package 2 with exactly its price", BOOSTER_TYPE::ROW_BREAKER, "Buy 2", c.rowBreakerCost2, 0,
       c.package2Amount},
      {"package 1 with coins to spare", BOOSTER_TYPE::SINGLE_BREAKER, "Buy 1", c.singleBreakerCost1 + 7, 7,
       c.package1Amount},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    NewWorld();
    // The sounds are collected across cases, so without this the pay sound of the first case would
    // be counted again in the second.
    sounds_.clear();
    popups::UIBoosterPopup* popup = OpenPopupOf(each.type, each.coins);
    ASSERT_NE(popup, nullptr);
    // Without this check the later return to WAITING_USER_SWAP would prove nothing, as the board
    // might never have left that state.
    ASSERT_EQ(board_->state, GAME_STATE::OPENING_POPUP);
    Click(*popup, each.button);
    EXPECT_EQ(Coins(), each.left);
    EXPECT_EQ(BoosterStock(TheGameData(), each.type), each.stock);
    EXPECT_EQ(board_->booster, each.type);
    EXPECT_TRUE(Marker(each.type)->activeSelf());
    EXPECT_EQ(Amount(each.type), std::to_string(each.stock));
    EXPECT_EQ(board_->state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_EQ(Count(sounds_, "CoinPayAudio"), 1);
    // The purchase takes effect at the click, but the popup object remains until its removal delay
    // is over.
    Seconds(popups::Popup::kRemoveAfterSeconds);
    EXPECT_EQ(Open(popups::BoosterPopupName(each.type)), nullptr);
    // The purchase is in the progress file.
    progress::PlayerProgress stored = Stored();
    EXPECT_EQ(stored.playerCoin, each.left);
    // Tells apart just the two boosters of the table; a case with another booster needs its own
    // stored field here.
    EXPECT_EQ(each.type == BOOSTER_TYPE::ROW_BREAKER ? stored.rowBreaker : stored.singleBreaker, each.stock);
  }
}

TEST_F(BoosterPopupTest, WithoutEnoughCoinsTheCoinShopOpensAndNothingChanges) {
  // One coin short of package 2, the other side of the limit from the purchase with exactly its
  // price.
  int32_t coins = Configure::instance().columnBreakerCost2 - 1;
  popups::UIBoosterPopup* popup = OpenPopupOf(BOOSTER_TYPE::COLUMN_BREAKER, coins);
  ASSERT_NE(popup, nullptr);
  Click(*popup, "Buy 2");
  engine::GameObject* shop = Open(popups::kShopPopupPlay);
  ASSERT_NE(shop, nullptr);
  Step();
  EXPECT_EQ(shop->GetComponent<popups::UIShopPopupPlay>()->coinAmount->text, std::to_string(coins));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::COLUMN_BREAKER), 0);
  EXPECT_EQ(board_->booster, BOOSTER_TYPE::NONE);
  // The booster popup is still open under the shop, so the board must not take swaps yet.
  EXPECT_EQ(board_->state, GAME_STATE::OPENING_POPUP);
  EXPECT_EQ(Count(sounds_, "CoinPayAudio"), 0);

  // Closing the shop leaves the booster popup open.
  shop->transform().Find("Close Button")->gameObject()->GetComponent<engine::Button>()->Click();
  Seconds(popups::Popup::kRemoveAfterSeconds);
  EXPECT_EQ(Open(popups::kShopPopupPlay), nullptr);
  EXPECT_NE(Open(popups::BoosterPopupName(BOOSTER_TYPE::COLUMN_BREAKER)), nullptr);
}

TEST_F(BoosterPopupTest, ASecondBuyTapWithinASecondIsIgnored) {
  // Three times the price leaves enough for a second package 1, so it is the guard and not a lack
  // of coins that stops the second tap: 3 - 1 = 2 prices remain.
  int32_t price = Configure::instance().singleBreakerCost1;
  popups::UIBoosterPopup* popup = OpenPopupOf(BOOSTER_TYPE::SINGLE_BREAKER, 3 * price);
  ASSERT_NE(popup, nullptr);
  Click(*popup, "Buy 1");
  Click(*popup, "Buy 1");
  Click(*popup, "Buy 2");
  EXPECT_EQ(Coins(), 2 * price);
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::SINGLE_BREAKER), Configure::instance().package1Amount);

  // The guard also holds back the coin shop, and lets go after a second.
  NewWorld();
  // With no coins a buy tap that gets past the guard ends at the shop opener, so its count tells
  // which taps were let through.
  popup = OpenPopupOf(BOOSTER_TYPE::ROW_BREAKER, 0);
  ASSERT_NE(popup, nullptr);
  auto* shop = popup->gameObject()->AddComponent<CountingOpener>();
  popup->shopPopup = shop;
  Click(*popup, "Buy 1");
  Click(*popup, "Buy 2");
  EXPECT_EQ(shop->opened, 1);
  Seconds(0.5f);
  Click(*popup, "Buy 2");
  EXPECT_EQ(shop->opened, 1);
  // With a guard of one second the two waits make 31 + 31 = 62 steps, just past its end. The tap
  // refused halfway must not start the guard anew, or this last tap would be refused as well.
  Seconds(popups::UIBoosterPopup::kClickGuardSeconds - 0.5f);
  Click(*popup, "Buy 2");
  EXPECT_EQ(shop->opened, 2);
}

TEST_F(BoosterPopupTest, ClosingThePopupLetsThePlayGoOnWithNothingSpent) {
  int32_t coins = 1000;
  popups::UIBoosterPopup* popup = OpenPopupOf(BOOSTER_TYPE::OVEN_BREAKER, coins);
  ASSERT_NE(popup, nullptr);
  // Drops the sounds made while the popup was opened, so that the one click counted below is the
  // close button's.
  sounds_.clear();
  Click(*popup, "CloseButton");
  // Play goes on at the click itself, before the popup object is removed.
  EXPECT_EQ(board_->state, GAME_STATE::WAITING_USER_SWAP);
  EXPECT_EQ(Count(sounds_, "ButtonClickAudio"), 1);
  Seconds(popups::Popup::kRemoveAfterSeconds);
  EXPECT_EQ(Open(popups::BoosterPopupName(BOOSTER_TYPE::OVEN_BREAKER)), nullptr);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::OVEN_BREAKER), 0);
  EXPECT_EQ(board_->booster, BOOSTER_TYPE::NONE);
  // The bar takes taps again (and, still without stock, offers the popup again).
  Tap(BOOSTER_TYPE::OVEN_BREAKER);
  EXPECT_NE(Open(popups::BoosterPopupName(BOOSTER_TYPE::OVEN_BREAKER)), nullptr);
}

TEST_F(BoosterPopupTest, OnlyARewardedVideoGrantsThePackageForFree) {
  // The first case would reward but is not ready, so nothing may be shown. In the last one the 10
  // coins do not pay for the package, and the refused buy tap must not hold back the video tap
  // that follows at once.
  const Configure& c = Configure::instance();
  struct Case {
    const char* name;
    bool ready, rewards, buyTappedFirst;
    int32_t shown, stock;
  } cases[] = {
      {"no video ready", false, true, false, 0, 0},
      {"the video ends without a reward", true, false, false, 1, 0},
      {"the video rewards", true, true, false, 1, c.package1Amount},
      {"the video rewards right after a refused buy tap", true, true, true, 1, c.package1Amount},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    NewWorld();
    popups::UIBoosterPopup* popup = OpenPopupOf(BOOSTER_TYPE::RAINBOW_BREAKER, 10);
    ASSERT_NE(popup, nullptr);
    // Keeps the refused buy tap from opening the real shop.
    popup->shopPopup = popup->gameObject()->AddComponent<CountingOpener>();
    // The test keeps its own share of the source, so it can read `shown` after the click.
    auto videos = std::make_shared<ScriptedVideos>(each.ready, each.rewards);
    popup->rewardedVideo = videos;
    if (each.buyTappedFirst) Click(*popup, "Buy 1");
    Click(*popup, "Video");
    Step();  // the video's end is handed to the main thread
    EXPECT_EQ(videos->shown, each.shown);
    EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::RAINBOW_BREAKER), each.stock);
    // Holds in all four cases: a granted package costs no coins either.
    EXPECT_EQ(Coins(), 10);
    bool granted = each.stock > 0;
    EXPECT_EQ(board_->booster, granted ? BOOSTER_TYPE::RAINBOW_BREAKER : BOOSTER_TYPE::NONE);
    EXPECT_EQ(board_->state, granted ? GAME_STATE::WAITING_USER_SWAP : GAME_STATE::OPENING_POPUP);
  }
}

// This popup is opened by a PopupOpener and not by a tap on the bar, so the board stays in
// WAITING_USER_SWAP throughout. The purchase adds to the stock, but unlike a booster bought from
// the bar it must not become the board's active one.
TEST_F(BoosterPopupTest, AStartOfLevelBoosterIsStockedAndItsPopupClosesWithoutTouchingThePlay) {
  const Configure& c = Configure::instance();
  // Exactly the price of package 1, so the balance must end at 0.
  TheGameData().SavePlayerCoin(c.beginRainbowCost1);
  Board& board = StartBar(25);
  auto* opener = engine::GameObject::Create("Opener")->AddComponent<popups::PopupOpener>();
  opener->popupPrefab = popups::BoosterPopupName(BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER);
  Step();
  opener->OpenPopup();
  engine::GameObject* object = Open("BeginBooster2Popup");
  ASSERT_NE(object, nullptr);
  Step();
  auto* popup = object->GetComponent<popups::UIBoosterPopup>();
  EXPECT_EQ(popup->cost2->text, std::to_string(c.beginRainbowCost2));
  Click(*popup, "Buy 1");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER), c.package1Amount);
  EXPECT_EQ(board.booster, BOOSTER_TYPE::NONE);
  EXPECT_EQ(board.state, GAME_STATE::WAITING_USER_SWAP);
  Seconds(popups::Popup::kRemoveAfterSeconds);
  EXPECT_EQ(Open("BeginBooster2Popup"), nullptr);
}

// No source is put in here, so this covers what a popup has on its own: a tap on the video button
// grants nothing and leaves the popup open.
TEST_F(BoosterPopupTest, TheDefaultVideoSourceIsNeverReady) {
  popups::UIBoosterPopup* popup = OpenPopupOf(BOOSTER_TYPE::SINGLE_BREAKER, 0);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->rewardedVideo, nullptr);
  EXPECT_FALSE(popup->rewardedVideo->IsReady());
  Click(*popup, "Video");
  EXPECT_EQ(BoosterStock(TheGameData(), BOOSTER_TYPE::SINGLE_BREAKER), 0);
  EXPECT_NE(Open(popups::BoosterPopupName(BOOSTER_TYPE::SINGLE_BREAKER)), nullptr);
}

}  // namespace
}  // namespace game::testing
