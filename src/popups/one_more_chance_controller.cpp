/*
 * Counts the continues of an attempt and decides what a request for one leads to. Activate shows
 * the panel or fails at once; the panel then comes back through ChanceUse or ChanceFail, which run
 * _onChance or _onFail and hide it. Start connects the limit to the remote configuration, and each
 * limit that is set refills the count through ResetState.
 */
#include "popups/one_more_chance_controller.h"

#include <string>
#include <utility>

#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "popups/one_more_chance_panel.h"
#include "remote/firebase_remote_config_controller.h"

namespace popups {

namespace {
FirebaseRemoteConfigController* LiveRemote() {
  return NimboKit::FindActiveComponent<FirebaseRemoteConfigController>();
}
}  // namespace

void OneMoreChanceController::AwakeSingleton() {
  ResetState();
}

void OneMoreChanceController::Start() {
  FirebaseRemoteConfigController* remote = LiveRemote();
  if (!remote) {
    // Without the remote configuration (the bot) an override still applies.
    if (FirebaseRemoteConfigController::HasLocalOverride(REMOTE_KEY_CONTINUEPERROUND)) ReadRemoteSetting();
    return;
  }
  // The default is written in the form _SetChancesPerTry understands: "99" for no limit, otherwise
  // the field's own count, such as "1".
  std::string defaultText =
      _isInfiniteChances ? std::to_string(kInfiniteSetting) : std::to_string(_chancesPerTry);
  remote->AddDefault(std::string(REMOTE_KEY_CONTINUEPERROUND), defaultText.c_str(), true);
  if (FirebaseRemoteConfigController::IsUpdated()) {
    ReadRemoteSetting();
    return;
  }
  engine::Ref<OneMoreChanceController> self = this;
  // Listens for one update only: the handler removes itself by its token, then reads the setting.
  // The Ref covers a controller destroyed before the update comes.
  updatedToken_ = remote->onUpdated.Add([self] {
    OneMoreChanceController* controller = self.get();
    if (!controller) return;
    if (FirebaseRemoteConfigController* live = LiveRemote())
      live->onUpdated.Remove(controller->updatedToken_);
    controller->updatedToken_ = 0;
    controller->ReadRemoteSetting();
  });
}

void OneMoreChanceController::OnDestroy() {
  SingletonMono::OnDestroy();
  // Token 0 means nothing is subscribed.
  if (updatedToken_ != 0)
    if (FirebaseRemoteConfigController* remote = LiveRemote()) remote->onUpdated.Remove(updatedToken_);
}

void OneMoreChanceController::ReadRemoteSetting() {
  _SetChancesPerTry(FirebaseRemoteConfigController::GetValue<int>(REMOTE_KEY_CONTINUEPERROUND, 0));
}

// A count of 3 gives 3 chances; 99 or more switches the limit off and leaves _chancesPerTry as it
// was. Either way the current attempt's count is refilled.
void OneMoreChanceController::_SetChancesPerTry(int32_t count) {
  Log("Set chances to " + std::to_string(count));
  if (count >= kInfiniteSetting) {
    _isInfiniteChances = true;
  } else {
    _chancesPerTry = count;
    _isInfiniteChances = false;
  }
  ResetState();
}

void OneMoreChanceController::ResetState() {
  chancesAvailable = _isInfiniteChances ? kInfiniteChances : _chancesPerTry;
  Log("Reset state! chancesAvailable: " + std::to_string(chancesAvailable));
}

// Without a limit the count still goes down, but it no longer decides anything.
bool OneMoreChanceController::isChanceAvailable() const {
  return _isInfiniteChances || chancesAvailable > 0;
}

bool OneMoreChanceController::isCanUseChance() const {
  const RewardedVideoSource* source = videos.get();
  return _isUseOneMoreChance && isChanceAvailable() && (_isDebugMode || (source && source->IsReady()));
}

void OneMoreChanceController::DecreaseChancesConter() {
  chancesAvailable -= 1;
}

void OneMoreChanceController::SetCallbacks(std::function<void()> onChance, std::function<void()> onFail) {
  _onChance = std::move(onChance);
  _onFail = std::move(onFail);
}

void OneMoreChanceController::Activate(std::function<void()> onChance, std::function<void()> onFail) {
  SetCallbacks(std::move(onChance), std::move(onFail));
  Activate();
}

// With no panel, or one already shown, neither callback runs.
void OneMoreChanceController::Activate() {
  Log("Activate...?");
  OneMoreChancePanel* panel = _panel.get();
  if (!panel || panel->isShown()) return;
  if (!isCanUseChance()) {
    ChanceFail();
    return;
  }
  Log("Activate!");
  panel->Show();
}

void OneMoreChanceController::ChanceUse() {
  Log("Chance use...");
  // Asked again because the video may have stopped being ready during the countdown.
  if (!isCanUseChance()) {
    ChanceFail();
    return;
  }
  // Spent before the video plays. With one chance the count drops to 0, and a video without reward
  // brings it back to 1 through ChanceFail.
  chancesAvailable -= 1;
  Log("Chances: " + std::to_string(chancesAvailable));
  if (_isDebugMode) {
    HidePanel();
    if (_onChance) _onChance();
    return;
  }
  Log("Show ADS...");
  engine::Ref<OneMoreChanceController> self = this;
  // Outside debug mode isCanUseChance has just found `videos` non-null, which this dereference
  // relies on.
  ShowRewardedVideo(*videos, [self](bool rewarded) {
    OneMoreChanceController* controller = self.get();
    if (!controller) return;
    if (!rewarded) {
      controller->ChanceFail();
      return;
    }
    controller->HidePanel();
    if (controller->_onChance) controller->_onChance();
  });
}

void OneMoreChanceController::ChanceFail() {
  Log("Chance Fail!");
  // Runs before the refill, so the callback still sees the count as the attempt left it.
  if (_onFail) _onFail();
  ResetState();
  HidePanel();
}

void OneMoreChanceController::HidePanel() {
  if (OneMoreChancePanel* panel = _panel.get()) panel->Hide();
}

void OneMoreChanceController::Log(std::string_view line) const {
  if (isLog) NimboLogger::Log(" [1MoreChance]: " + std::string(line));
}

}  // namespace popups
