/*
 * Runs the choices a player has after losing: continue for coins or a video, skip the level,
 * replay it, or go to the map. The continues end in ReviveAndClose, which tells the board to go
 * on, and the other choices end in LeaveToMap. Both set leaving_, which the handlers check so that
 * one outcome can't follow another. The video path asks OneMoreChanceController whether a chance
 * is available and waits a short while if not. LayOutOffers fits the panel to the offers that are
 * shown.
 */
#include "popups/ui_lose_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/turn/popup_interfaces.h"
#include "popups/call_outs.h"
#include "popups/one_more_chance_controller.h"
#include "popups/popup.h"
#include "popups/scene_transition.h"
#include "popups/waiting_for_player.h"
#include "progress/game_data.h"

namespace popups {

namespace {

// The panel's rim on both sides.
constexpr float kRimWidths = 12;

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

OneMoreChanceController* Chances() {
  return OneMoreChanceController::instance();
}

}  // namespace

game::Board* UILosePopup::board() const {
  engine::GameObject* object = engine::GameObject::Find("Board");
  return object ? object->GetComponent<game::Board>() : nullptr;
}

// Without a controller the answer is false, so callers that get true may use Chances() without
// checking it again.
bool UILosePopup::isCansShowRewarded() const {
  OneMoreChanceController* chances = Chances();
  return chances && chances->isCanUseChance();
}

void UILosePopup::Start() {
  // The level is remembered now, so skip and replay work from the level that was lost.
  level_ = game::LevelLoader::instance().level;
  SetButtons();
  _isStarted = true;
  std::string coins = std::to_string(game::TheGameData().GetPlayerCoin());
  if (coinText) coinText->text = coins;
  if (coinTextAsk) coinTextAsk->text = coins;
  const game::Configure& configure = game::Configure::instance();
  if (keepCost) keepCost->text = std::to_string(configure.keepPlayingCost);
  if (skipCost) skipCost->text = std::to_string(configure.skipLevelCost);
}

void UILosePopup::OnEnable() {
  // Enabling can come before Start, which sets the buttons itself; later enables refresh the video
  // offer, as the chances may have changed since.
  if (_isStarted) SetButtons();
}

void UILosePopup::SetButtons() {
  bool offered = isCansShowRewarded();
  Show(_btnRetryVideo.get(), offered);
  // The button starts dimmed, and Update raises it to full alpha once a chance is usable.
  if (offered && _imageRewardedBtn) _imageRewardedBtn->color.a = kWaitingVideoAlpha;
  std::string price = std::to_string(game::Configure::instance().keepPlayingCost);
  for (const auto& label : _textsCost)
    if (engine::Text* text = label.get()) text->text = price;
  LayOutOffers();
}

void UILosePopup::LayOutOffers() {
  engine::GameObject* column = offers.get();
  auto* rim = gameObject()->GetComponent<engine::Image>();
  if (!column || !rim) return;
  // The built positions are recorded on the first layout only. Measuring again after a shrink
  // would take the moved positions as the base, and the panel would drift with each call. The
  // stored pointers require these children to stay alive as long as the popup.
  if (builtY_.empty()) {
    for (engine::Transform* child : transform().children())
      builtY_.emplace_back(child, child->localPosition.y);
    builtHeight_ = rim->size.y;
  }
  const auto& rows = column->transform().children();
  int hidden = 0;
  for (engine::Transform* row : rows) hidden += row->gameObject()->activeSelf() ? 0 : 1;
  // With one offer hidden, shrink is 88: parts above the offers come down by 44, the first shown
  // row sits at 44 - 44 = 0, the next at -88, and the rim loses 88 of height.
  float shrink = static_cast<float>(hidden) * kOfferStep;
  // The panel keeps its middle: what lies above the offers comes down by half the shrink.
  for (auto& [child, y] : builtY_) child->localPosition.y = y > kOffersTop ? y - shrink / 2 : y;
  float y = kOffersTop - shrink / 2;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k]->gameObject()->activeSelf()) continue;
    // The test uses the index in the full list, so the extra gap belongs to the replay and exit
    // row however many offers above it are hidden.
    if (k + 1 == rows.size()) y -= kLastRowGap;
    rows[k]->localPosition.y = y;
    y -= kOfferStep;
  }
  rim->size.y = builtHeight_ - shrink;
  // The inner face follows the rim less 12, which keeps the border's width as the panel shrinks.
  if (engine::Transform* face = transform().Find("Face"))
    if (auto* inner = face->gameObject()->GetComponent<engine::Image>())
      inner->size.y = rim->size.y - kRimWidths;
}

void UILosePopup::Update() {
  if (_imageRewardedBtn && _imageRewardedBtn->color.a < 1 && isCansShowRewarded())
    _imageRewardedBtn->color.a = 1;
}

void UILosePopup::ButtonClickAudio() {
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
}

// Coins for a price, saved; without enough the coin shop opens and nothing is spent.
bool UILosePopup::Pay(int32_t price) {
  progress::GameData& data = game::TheGameData();
  // Having exactly the price is enough. On false the caller stops, so the popup stays open behind
  // the shop and the player can try again.
  if (data.GetPlayerCoin() < price) {
    if (game::PopupOpenerBase* shop = shopPopup.get()) shop->OpenPopup();
    return false;
  }
  PlayCue("CoinPayAudio");
  data.SavePlayerCoin(static_cast<int64_t>(data.GetPlayerCoin()) - price);
  return true;
}

void UILosePopup::KeepButtonClick() {
  ButtonClickAudio();
  // leaving_ is tested before Pay, so a tap that arrives after the popup has begun to close costs
  // no coins. SkipButtonClick relies on the same order.
  if (leaving_ || !Pay(game::Configure::instance().keepPlayingCost)) return;
  ReviveAndClose();
}

void UILosePopup::KeepButtonClickRewarded(bool isRetry) {
  ButtonClickAudio();
  // waitingForVideo_ keeps a second tap from starting another wait, which could otherwise show two
  // videos and use two chances.
  if (leaving_ || waitingForVideo_) return;
  if (isCansShowRewarded()) {
    // The chance is used when the video is requested, not when it ends, so an unrewarded video
    // costs one as well.
    Chances()->DecreaseChancesConter();
    ShowRewardedContinue();
    return;
  }
  StartCoroutine(WaitingForRew(isRetry));
}

engine::Routine UILosePopup::WaitingForRew(bool isRetry) {
  // The hold lives as long as the coroutine's frame and so covers each way out of the wait.
  SequenceHold hold;
  waitingForVideo_ = true;
  CallOuts::instance().ShowLoadingScreen();
  // The chance is polled once a frame until the summed frame times reach 3 seconds.
  for (float waited = 0; waited < kVideoWaitSeconds; waited += engine::Time::deltaTime()) {
    if (isCansShowRewarded()) {
      CallOuts::instance().HideLoadingScreen();
      waitingForVideo_ = false;
      // A video shown after the wait is a continue like any other: it uses up a chance too.
      Chances()->DecreaseChancesConter();
      ShowRewardedContinue();
      co_return;
    }
    co_await engine::NextFrame{};
  }
  CallOuts::instance().HideLoadingScreen();
  waitingForVideo_ = false;
  // After a wait in vain, the first request brings up the coin panel with its retry button; a
  // retry only hides that button.
  if (!isRetry) {
    Show(_panelAskForCoins.get(), true);
    Show(_buttonRetyVideo.get(), true);
  } else {
    Show(_buttonRetyVideo.get(), false);
  }
}

void UILosePopup::ShowRewardedContinue() {
  OneMoreChanceController* chances = Chances();
  RewardedVideoSource* videos = chances ? chances->videos.get() : nullptr;
  if (!videos) return;
  // The video can outlast the popup, so the callback holds a Ref and checks it before reviving.
  engine::Ref<UILosePopup> self = this;
  ShowRewardedVideo(*videos, [self](bool rewarded) {
    if (UILosePopup* popup = self.get(); popup && rewarded) popup->ReviveAndClose();
  });
}

void UILosePopup::ReviveAndClose() {
  // A reward may arrive after the player has already chosen to leave; the level must not continue
  // then.
  if (leaving_) return;
  leaving_ = true;
  Show(_panelAskForCoins.get(), false);
  if (game::Board* played = board()) played->ContinueLevel();
  game::ClosePopupNamed("LosePopup(Clone)");
}

void UILosePopup::SkipButtonClick() {
  ButtonClickAudio();
  if (leaving_ || !Pay(game::Configure::instance().skipLevelCost)) return;
  if (game::Board* played = board()) played->SaveLevelInfo();
  // Skipping level 7 sets autoPopup to 8, while replaying sets it to 7. It is written before the
  // transition starts, and ExitButtonClick leaves it as it was.
  game::Configure::instance().autoPopup = level_ + 1;
  LeaveToMap();
}

void UILosePopup::ReplayButtonClick() {
  if (OneMoreChanceController* chances = Chances()) chances->ResetState();
  ButtonClickAudio();
  if (leaving_) return;
  game::Configure::instance().autoPopup = level_;
  LeaveToMap();
}

void UILosePopup::ExitButtonClick() {
  ButtonClickAudio();
  if (leaving_) return;
  LeaveToMap();
}

void UILosePopup::LeaveToMap() {
  leaving_ = true;
  if (SceneTransition* change = toMap.get()) change->PerformTransition();
}

}  // namespace popups
