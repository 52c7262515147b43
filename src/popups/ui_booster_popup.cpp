/*
 * Sells one kind of booster for coins or for a rewarded video and hands the purchase on. Start
 * fills in the labels from the configuration, and both ways of paying meet in Buy, which checks
 * the coins, saves the new balance and then the new stock. After that the kind decides the path:
 * an in-play booster is activated on the bar and the board resumes, while a start-of-level one is
 * reported through onBeginBoosterBought. The popup finds itself by its template name with
 * "(Clone)" added, so the names from BoosterPopupName must match the opened objects.
 */
#include "popups/ui_booster_popup.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/boosters/booster_bar.h"
#include "game/boosters/booster_stock.h"
#include "game/configure.h"
#include "game/turn/level_result.h"
#include "popups/popup.h"
#include "progress/game_data.h"

namespace popups {

namespace {

struct Prices {
  int32_t package1 = 0;
  int32_t package2 = 0;
};

// Start and Buy both read the prices here, so the label and the amount charged come from the same
// configuration fields. A kind not listed gets zero for both packages.
Prices PricesOf(game::BOOSTER_TYPE booster) {
  const game::Configure& c = game::Configure::instance();
  using game::BOOSTER_TYPE;
  switch (booster) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      return {c.singleBreakerCost1, c.singleBreakerCost2};
    case BOOSTER_TYPE::ROW_BREAKER:
      return {c.rowBreakerCost1, c.rowBreakerCost2};
    case BOOSTER_TYPE::COLUMN_BREAKER:
      return {c.columnBreakerCost1, c.columnBreakerCost2};
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return {c.rainbowBreakerCost1, c.rainbowBreakerCost2};
    case BOOSTER_TYPE::OVEN_BREAKER:
      return {c.ovenBreakerCost1, c.ovenBreakerCost2};
    case BOOSTER_TYPE::BEGIN_FIVE_MOVES:
      return {c.beginFiveMovesCost1, c.beginFiveMovesCost2};
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
      return {c.beginRainbowCost1, c.beginRainbowCost2};
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
      return {c.beginBombBreakerCost1, c.beginBombBreakerCost2};
    default:
      return {};
  }
}

game::Board* PlayedBoard() {
  engine::GameObject* object = engine::GameObject::Find("Board");
  return object ? object->GetComponent<game::Board>() : nullptr;
}

// The play goes on once the booster popup is gone (only when it is what the board waited for).
void ResumePlay() {
  game::Board* board = PlayedBoard();
  // Any other state is left alone, so closing this popup can't force a board that is busy or
  // finished back to waiting for a swap.
  if (!board || board->state != game::GAME_STATE::OPENING_POPUP) return;
  board->state = game::GAME_STATE::WAITING_USER_SWAP;
  // The state is written first, so listeners that read the board during the hook see the new
  // value.
  board->hooks.StateChanged(board->state);
}

// For ROW_BREAKER this gives "RowBoosterPopup(Clone)", the name under which the opened popup is
// looked up and closed.
std::string OpenName(game::BOOSTER_TYPE booster) {
  return std::string(BoosterPopupName(booster)) + "(Clone)";
}

}  // namespace

std::string_view BoosterPopupName(game::BOOSTER_TYPE booster) {
  using game::BOOSTER_TYPE;
  switch (booster) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      return "SingleBoosterPopup";
    case BOOSTER_TYPE::ROW_BREAKER:
      return "RowBoosterPopup";
    case BOOSTER_TYPE::COLUMN_BREAKER:
      return "ColumnBoosterPopup";
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return "RainbowBoosterPopup";
    case BOOSTER_TYPE::OVEN_BREAKER:
      return "OvenBoosterPopup";
    case BOOSTER_TYPE::BEGIN_FIVE_MOVES:
      return "BeginBooster1Popup";
    case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
      return "BeginBooster2Popup";
    case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
      return "BeginBooster3Popup";
    default:
      return "";
  }
}

void UIBoosterPopup::Start() {
  Prices prices = PricesOf(booster);
  const game::Configure& configure = game::Configure::instance();
  if (cost1) cost1->text = std::to_string(prices.package1);
  if (cost2) cost2->text = std::to_string(prices.package2);
  if (amount1) amount1->text = fmt::format("x{}", configure.package1Amount);
  if (amount2) amount2->text = fmt::format("x{}", configure.package2Amount);
}

void UIBoosterPopup::BuyButtonClick(int32_t package) {
  // A second tap within kClickGuardSeconds returns here, so a double tap doesn't pay twice. The
  // guard is raised before the coroutine starts and lowered only by it.
  if (clicking) return;
  clicking = true;
  StartCoroutine(ReleaseClickGuard());
  Buy(package);
}

engine::Routine UIBoosterPopup::ReleaseClickGuard() {
  // The wait is in real time rather than game time, so the guard doesn't depend on the game clock
  // running.
  co_await engine::WaitForSecondsRealtime{kClickGuardSeconds};
  clicking = false;
}

void UIBoosterPopup::Buy(int32_t package) {
  const game::Configure& configure = game::Configure::instance();
  Prices prices = PricesOf(booster);
  int32_t price = 0;
  int32_t amount = 0;
  switch (package) {
    case 1:
      price = prices.package1;
      amount = configure.package1Amount;
      break;
    case 2:
      price = prices.package2;
      amount = configure.package2Amount;
      break;
    // The video's package keeps price at 0 and grants the same amount as package 1.
    case 3:
      amount = configure.package1Amount;
      break;
    default:
      engine::Debug::LogWarning(fmt::format("booster popup: there is no package {}", package));
      return;
  }
  progress::GameData& data = game::TheGameData();
  int32_t coins = data.GetPlayerCoin();
  // This check comes before anything is saved, so a refused purchase leaves both coins and stock
  // as they were. Having exactly the price is enough: 50 coins buy a package that costs 50.
  if (coins < price) {
    if (game::PopupOpenerBase* shop = shopPopup.get()) {
      shop->OpenPopup();
    } else {
      engine::Debug::LogWarning("booster popup: not enough coins and no coin shop to open");
    }
    return;
  }
  // The subtraction is done in 64 bits. With 120 coins and a price of 90, the saved balance is 30.
  data.SavePlayerCoin(static_cast<int64_t>(coins) - price);
  PlayCue("CoinPayAudio");
  // The stock has to be saved before ActivateBought, which refreshes the bar's amounts and then
  // activates the booster.
  SaveBoosterAmount(amount);
  if (game::IsInPlayBooster(booster)) {
    ActivateBought();
  } else if (game::IsBeginBooster(booster)) {
    CloseBeginBoosterPopup();
  }
}

void UIBoosterPopup::SaveBoosterAmount(int32_t amount) {
  progress::GameData& data = game::TheGameData();
  // The package is added to what is already there, so a stock of 2 and a package of 3 save 5. The
  // sum is widened to 64 bits so that it can't overflow before it is passed on.
  game::SaveBoosterStock(data, booster, static_cast<int64_t>(game::BoosterStock(data, booster)) + amount);
}

// A booster bought in play is put to use at once.
void UIBoosterPopup::ActivateBought() {
  if (game::Booster* bar = game::Booster::instance) {
    // The amounts are refreshed before activation so that the bar has taken in the purchase by the
    // time the booster is switched on.
    bar->UpdateAmounts();
    bar->ActiveBooster(booster);
  }
  game::ClosePopupNamed(OpenName(booster));
  ResumePlay();
}

// A start-of-level booster bought is chosen in the level popup that opened this one.
void UIBoosterPopup::CloseBeginBoosterPopup() {
  game::ClosePopupNamed(OpenName(booster));
  // The callback runs only while the level popup is found open, since that is where the booster
  // gets selected. The purchase is already saved by then, so without the popup the boosters simply
  // stay in stock.
  if (onBeginBoosterBought && engine::GameObject::Find("LevelPopup(Clone)")) onBeginBoosterBought(booster);
}

void UIBoosterPopup::RewardedClick() {
  RewardedVideoSource* videos = rewardedVideo.get();
  if (!videos || !videos->IsReady()) return;
  // The popup may be gone by the time the video ends.
  ShowRewardedVideo(*videos, [self = engine::Ref<UIBoosterPopup>(this)](bool rewarded) {
    // The grant goes straight to Buy, past the click guard, because it answers the end of a video
    // and not a tap. A video that isn't rewarded grants nothing.
    if (rewarded && self) self->Buy(3);
  });
}

void UIBoosterPopup::CloseButtonClick() {
  ButtonClickAudio();
  // Closing without buying has to release the board too, or it would stay in OPENING_POPUP.
  ResumePlay();
  game::ClosePopupNamed(OpenName(booster));
}

void UIBoosterPopup::ButtonClickAudio() {
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
}

}  // namespace popups
