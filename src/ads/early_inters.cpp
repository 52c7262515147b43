/*
 * Runs the early interstitial from the remote switch to the show request. Start waits for the
 * remote values, a coroutine then waits for consent and asks the backend, and a yes starts a timer
 * that Update counts down. When the timer ends, Show hands over to a second coroutine that waits
 * for the ad to load. The callbacks given to other objects check a weak copy of alive_ before they
 * touch this one. A long absence repeats the chain from Begin, but the timer and shown flags carry
 * over.
 */
#include "ads/early_inters.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "ads/ad_networks_manager.h"
#include "ads/remote_ad_units_initializer.h"
#include "backend/backend_hosts.h"
#include "backend/nimbo_web_request.h"
#include "consent/user_consent_controller.h"
#include "engine/outside_json.h"
#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "remote/firebase_remote_config_controller.h"

namespace AdNetworks {

namespace {
constexpr int kTries = 5;
}  // namespace

bool ReadEarlyInterstitialAnswer(const std::string& body) {
  std::optional<nlohmann::json> json = engine::ParseOutsideJson(body);
  if (!json || !json->is_object()) return false;
  auto found = json->find("show");
  return found != json->end() && found->is_boolean() && found->get<bool>();
}

void EarlyInters::Log(const std::string& message, bool isForced, bool isSensitive) const {
  if (!settings.isLog && !isForced) return;
  NimboLogger::Log("###EarlyInters : " + message, isSensitive, isForced);
}

void EarlyInters::Start() {
  Begin();
}

// Runs at start and again from OnApplicationFocus. Without a remote config component nothing is
// asked and no answer gets set.
void EarlyInters::Begin() {
  IsDataRetrieved = false;
  std::weak_ptr<bool> alive = alive_;
  if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>()) {
    remote->ExecuteWhenInited([this, alive] {
      if (!alive.expired()) OnRemoteReady();
    });
  }
}

void EarlyInters::OnRemoteReady() {
  if (!FirebaseRemoteConfigController::GetValue<bool>("early_inter", true)) {
    isDisable = true;
    Log("Early inter disabled by remote_config");
    // A switched-off feature counts as a settled "no", so readers of the Set flag don't take it
    // for an answer still pending.
    IsShowEarlyInterstitial = false;
    IsShowEarlyInterstitialSet = true;
    return;
  }
  AdNetworksManager* manager = AdNetworksManager::Current();
  if (manager && manager->IsInitialized) {
    // Baseline for Update: a count of 2 here and 3 when the timer ends means the unit was shown
    // meanwhile, and the early show is dropped.
    if (InterstitialAdUnit* unit = manager->GetInterstitial(settings.interNameToShow))
      lastInterShowCounter = unit->counterShow;
  }
  engine::Routine ask = AskBackend();
  StartCoroutine(std::move(ask));
}

engine::Routine EarlyInters::AskBackend() {
  IsDataRetrieved = false;
  // Consent is polled every 0.1 s with no time limit. The address is built only afterwards, so its
  // consent parameters reflect the user's decision.
  co_await engine::NextFrame{};
  // The identifiers count as collected (all empty) until their collection lands.
  while (!NimboUserConsent::UserConsentController::IsConsentSet()) co_await engine::WaitForSeconds{0.1f};
  co_await engine::NextFrame{};
  std::string url = BackendHostsSettings::i().gameBackend +
                    "/get/shouldShowEarlyInterstitial?googleAdId=" + PercentEncode("") +
                    "&userId=" + PercentEncode("") + "&idfv=" + PercentEncode("");
  if (auto* consent = NimboUserConsent::UserConsentController::instance())
    url += consent->GetConsentDataParamsUrl(true);
  Log("EarlyInters $request: " + url, false, true);
  std::weak_ptr<bool> alive = alive_;
  NimboWebRequest(
      url, true,
      [this, alive](const std::string& body) {
        if (alive.expired()) return;
        // The reply is outside text: only its length goes to the log.
        Log(fmt::format("Responce from server: {} bytes", body.size()));
        OnAnswer(ReadEarlyInterstitialAnswer(body));
      },
      [this, alive] {
        if (alive.expired()) return;
        Log("Failed to get data from server!", true);
        // A failed request settles as "no" too; the timer is not started from here.
        IsShowEarlyInterstitial = false;
        IsShowEarlyInterstitialSet = true;
        IsDataRetrieved = true;
      },
      kTries, true, this);
}

void EarlyInters::OnAnswer(bool show) {
  IsShowEarlyInterstitial = show;
  IsShowEarlyInterstitialSet = true;
  IsDataRetrieved = true;
  if (show) {
    std::weak_ptr<bool> alive = alive_;
    if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>()) {
      remote->ExecuteWhenInited([this, alive] {
        if (!alive.expired()) StartTimer();
      });
    }
  }
  Log(fmt::format("show: {}", show), true);
}

// Read from the remote config once and then kept. A call before the remote values arrive would fix
// the delay for good, which is why StartTimer is reached through ExecuteWhenInited.
int EarlyInters::TimeEarlyDelay() {
  if (!_isTimeEarlyDelayGet) {
    _isTimeEarlyDelayGet = true;
    _timeEarlyDelay =
        FirebaseRemoteConfigController::GetValue<int32_t>("early_interstitial_delay", settings.timeDefault);
  }
  return _timeEarlyDelay;
}

void EarlyInters::StartTimer() {
  // A second "yes" after a refresh neither restarts a running timer nor repeats a finished one.
  if (isDisable || isTimerRun || isTimerDone) return;
  timer = static_cast<float>(TimeEarlyDelay());
  Log(fmt::format("start timer {}sec...", timer));
  isTimerRun = true;
}

void EarlyInters::Update() {
  if (!isTimerRun) return;
  // Unscaled, so the countdown goes on while the loading screen holds the time scale at 0.
  timer -= engine::Time::unscaledDeltaTime();
  if (timer >= 0) return;
  isTimerRun = false;
  Log("timer done");
  isTimerDone = true;
  if (isDisable || !settings.isShowByTimer) return;
  AdNetworksManager* manager = AdNetworksManager::Current();
  InterstitialAdUnit* unit =
      manager && manager->IsInitialized ? manager->GetInterstitial(settings.interNameToShow) : nullptr;
  // If the unit can't be reached, the baseline stands in for its count: the comparison finds no
  // show, and ShowWhenLoaded waits for the manager.
  const int shown = unit ? unit->counterShow : lastInterShowCounter;
  Log(fmt::format("showed: {} target: {} allow: {}", shown, lastInterShowCounter, IsShowEarlyInterstitial));
  if (shown != lastInterShowCounter) {
    Log("Ads already showed...");
    return;
  }
  Show();
}

void EarlyInters::Show() {
  if (isDisable) return;
  if (isInterShowedlready) {
    Log("[X] Inter is showed already");
    return;
  }
  Log("[!] Show Inter");
  // Set before the ad has loaded, so a second call during the wait can't start another coroutine.
  isInterShowedlready = true;
  engine::Routine show = ShowWhenLoaded();
  StartCoroutine(std::move(show));
}

// Waits without a time limit, in real time. The manager is looked up on each pass because it may
// appear or become initialized later.
engine::Routine EarlyInters::ShowWhenLoaded() {
  while (true) {
    AdNetworksManager* manager = AdNetworksManager::Current();
    if (manager && manager->IsInitialized && manager->IsInterstitialLoaded(settings.interNameToShow)) break;
    co_await engine::WaitForSecondsRealtime{0.1f};
  }
  Log("Show inter forced " + settings.interNameToShow);
  if (AdNetworksManager* manager = AdNetworksManager::Current())
    manager->ShowInterstitialNoTimers(settings.interNameToShow);
}

// With isShowByTimer off, Update only marks the timer as done, and this call is then the one way
// to Show.
void EarlyInters::ShowInter() {
  Log("Check to show inter");
  if (isDisable || !IsShowEarlyInterstitialSet || !IsShowEarlyInterstitial) return;
  if (isTimerDone) {
    Show();
  } else {
    Log("Not ready");
  }
}

void EarlyInters::OnApplicationFocus(bool focused) {
  if (!focused) {
    closeTime = engine::WallClock::Current().UtcNow();
    return;
  }
  // Zero ticks mean that focus has not been lost yet, so there is no absence to measure.
  if (closeTime.ticks == 0) return;
  const double away = engine::WallClock::Current().UtcNow().SecondsSince(closeTime);
  if (away > kRefreshAfterSeconds && engine::Time::time() > 3) {
    // After 1801 s away the old answer is withdrawn and ShowInter refuses until a new one arrives;
    // after 1799 s it stays valid.
    IsShowEarlyInterstitialSet = false;
    Begin();
  }
}

}  // namespace AdNetworks
