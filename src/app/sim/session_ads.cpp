/*
 * Lets a scripted session ask for an ad and report the state of the ad system as JSON.
 * ReadAdRequest validates the script object, RequestSessionAd passes the request to the current ad
 * manager, and AdsState takes a snapshot of the units, the clock and the overlay. Rewarded answers
 * arrive through a callback and collect in a list shared by the whole process, which is how a
 * later snapshot can show them.
 */
#include "app/sim/session_ads.h"

#include <stdexcept>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/ad_stand_ins.h"
#include "ads/banner_overlay.h"
#include "ads/ads_intervals.h"
#include "ads/ads_on_resume_controller.h"
#include "ads/early_inters.h"
#include "ads/interstitial_ad_unit.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "kit/scene_search.h"
#include "kit/screen/banner_overlay.h"
#include "kit/service_trace.h"
#include "popups/rewarded_video_source.h"
#include "remote/firebase_remote_config_controller.h"

namespace app {

namespace {

// The list lives as long as the process and is not cleared here, so answers add up across
// sessions.
std::vector<bool>& RewardedAnswers() {
  static std::vector<bool> answers;
  return answers;
}

// A missing unit becomes JSON null, which keeps its key present in the snapshot.
nlohmann::ordered_json UnitState(const AdNetworks::AdUnit* unit) {
  if (!unit) return nullptr;
  return {{"identifier", unit->identifier()},
          {"status", AdNetworks::LoadStatusName(unit->loadStatus())},
          {"shows", unit->counterShow}};
}

// The ad clock in seconds since the run started: now, when the last ad ended, and whether the
// default interstitial would be allowed now (remote delays count once the remote values came).
nlohmann::ordered_json IntervalsState(AdNetworks::InterstitialAdUnit* interstitial) {
  using AdNetworks::AdsIntervals;
  if (!AdsIntervals::isInitied) return nullptr;
  const double now = AdsIntervals::secondsAfterInit();
  // The last ad's end is found by subtraction from the same reading of the clock: at 50 seconds,
  // with 20 passed since the last ad, it is 30.
  return {{"seconds", now},
          {"lastAdEnded", now - AdsIntervals::secondsAfterLastAds()},
          {"interstitialAllowed", interstitial ? interstitial->IsShowAllowed() : false},
          {"remoteUpdated", FirebaseRemoteConfigController::IsUpdated()}};
}

// The dark strip behind banners: on screen or not, and the banner height the screen keeps clear.
nlohmann::ordered_json BannerOverlayState(const AdNetworks::BannerOverlay* overlay) {
  if (!overlay) return nullptr;
  return {{"visible", overlay->isVisible()}, {"bannerHeight", NimboKit::BannerOverlay::BannerHeight()}};
}

}  // namespace

AdRequest ReadAdRequest(const nlohmann::json& object) {
  AdRequest request;
  auto show = object.find("show");
  // The type is tested before the comparisons, so a missing or non-string value gets the same
  // message as an unknown kind.
  if (show == object.end() || !show->is_string() ||
      (*show != "rewarded" && *show != "interstitial" && *show != "banner"))
    throw std::runtime_error("\"show\" must be rewarded, interstitial or banner");
  request.show = show->get<std::string>();
  auto unit = object.find("unit");
  // The unit is optional; when it is absent the request keeps its default.
  if (unit != object.end()) {
    if (!unit->is_string()) throw std::runtime_error("\"unit\" must be a unit name");
    request.unit = unit->get<std::string>();
  }
  return request;
}

std::optional<std::string> RequestSessionAd(const AdRequest& request) {
  AdNetworksManager* manager = AdNetworksManager::Current();
  // A returned text means the request could not be made. Nothing returned means only that it was
  // passed on, not that an ad was shown.
  if (!manager) return "the ad manager does not exist";
  if (request.show == "rewarded") {
    // Through the popups' source, as the boosters, the lose popup and the shop ask.
    std::shared_ptr<popups::RewardedVideoSource> source = popups::DefaultRewardedVideoSource();
    // The callback captures nothing from this call, so it can also run after the function has
    // returned. The request's unit name plays no part for rewarded ads.
    popups::ShowRewardedVideo(*source, [](bool rewarded) {
      RewardedAnswers().push_back(rewarded);
      NimboKit::TraceServiceCall({{"event", "ads"}, {"call", "rewardedAnswer"}, {"rewarded", rewarded}});
    });
  } else if (request.show == "interstitial") {
    manager->ShowInterstitial(
        [] {
          NimboKit::TraceServiceCall({{"event", "ads"}, {"call", "interstitialClosed"}});
        },
        request.unit);
  } else {
    // ReadAdRequest admits three kinds, so a request it produced can only be a banner here.
    manager->ShowBanner(request.unit);
  }
  return std::nullopt;
}

nlohmann::ordered_json AdsState() {
  AdNetworksManager* manager = AdNetworksManager::Current();
  if (!manager) return nullptr;
  nlohmann::ordered_json answers = nlohmann::ordered_json::array();
  // The elements of a vector of bool are proxies; copying each into a plain bool makes the JSON
  // hold real true and false values.
  for (bool answer : RewardedAnswers()) answers.push_back(answer);
  const auto* resume = NimboKit::FindActiveComponent<AdNetworks::AdsOnResumeController>();
  const auto* early = NimboKit::FindActiveComponent<AdNetworks::EarlyInters>();
  return {{"initialized", manager->IsInitialized},
          {"banner", UnitState(manager->IsInitialized ? manager->GetBanner("") : nullptr)},
          {"interstitial", UnitState(manager->IsInitialized ? manager->GetInterstitial("") : nullptr)},
          {"rewarded", UnitState(manager->IsInitialized ? manager->GetRewardedVideo("") : nullptr)},
          {"rewardedAnswers", answers},
          {"resumeRequests", resume ? resume->requests() : 0},
          {"earlyShown", early ? early->IsInterShowedlready() : false},
          {"intervals", IntervalsState(manager->IsInitialized ? manager->GetInterstitial("") : nullptr)},
          {"bannerOverlay", BannerOverlayState(manager->bannerOverlay())},
          {"standIn", engine::GameObject::Find(AdNetworks::FullScreenAdStandIn::kName) != nullptr}};
}

}  // namespace app
