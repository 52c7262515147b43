/*
 * Turns a return to the application into an interstitial request: the pause callback starts a
 * coroutine, which asks the manager. `Start` registers the default of the remote switch from
 * `isAdsEnabled`.
 */
#include "ads/ads_on_resume_controller.h"

#include "ads/ad_networks_manager.h"
#include "ads/ads_log.h"
#include "kit/scene_search.h"
#include "remote/firebase_remote_config_controller.h"

namespace AdNetworks {

bool AdsOnResumeController::IsAdsOnResumeAllowed() {
  return FirebaseRemoteConfigController::GetValue<bool>(KEY, true);
}

void AdsOnResumeController::Start() {
  if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>())
    remote->AddDefault(KEY, isAdsEnabled ? "true" : "false", true);
}

void AdsOnResumeController::OnApplicationPause(bool paused) {
  if (paused || _waiting || !IsAdsOnResumeAllowed()) return;
  _waiting = true;
  engine::Routine wait = WaitAndRequest();
  StartCoroutine(std::move(wait));
}

engine::Routine AdsOnResumeController::WaitAndRequest() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  _waiting = false;
  // Counted before the manager is looked up, so a return with no manager still raises the count.
  ++requests_;
  AdsLog::Log("Interstitial on resume");
  if (AdNetworksManager* manager = AdNetworksManager::Current()) manager->ShowInterstitial(_interName);
}

}  // namespace AdNetworks
