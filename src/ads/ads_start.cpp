/*
 * Wires the ad system together for the run. The two `Run...` functions each build one simulated
 * SDK from the services script and hand out that same object afterwards. `StartAds` passes these
 * and the other collaborators over through static setters, then brings up the singletons that use
 * them, and last connects the popups to the manager's rewarded videos.
 */
#include "ads/ads_start.h"

#include <string>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_conts.h"
#include "ads/ad_stand_ins.h"
#include "ads/ads_on_resume_controller.h"
#include "ads/early_inters.h"
#include "ads/manager_rewarded_video_source.h"
#include "ads/services_initializer.h"
#include "ads/simulated_partner_sdks.h"
#include "consent/recording_partners.h"
#include "consent/user_consent_controller.h"
#include "engine/debug.h"
#include "kit/scene_search.h"
#include "kit/services_script.h"
#include "popups/one_more_chance_controller.h"

namespace AdNetworks {

using NimboUserConsent::UserConsentController;

std::shared_ptr<SimulatedMediationService> RunMediationService() {
  // A function-local static outlives any single ad manager, so a later `StartAds` gets the same
  // service with the state it has gathered.
  static std::shared_ptr<SimulatedMediationService> service;
  if (!service) {
    std::vector<std::string> problems;
    const nlohmann::json& section = NimboKit::ServicesScript::Current().Section(SimulatedAdsScript::kSection);
    service = std::make_shared<SimulatedMediationService>(SimulatedAdsScript::Read(section, &problems));
    // Problems in the script are only logged; the service is built from whatever `Read` returned.
    for (const std::string& problem : problems) engine::Debug::LogWarning(problem);
    if (service->script().standIns) {
      service->SetFullScreenPresenter(FullScreenAdStandIn::Show);
      service->SetBannerPresenter(ShowBannerStrip);
    }
  }
  return service;
}

std::shared_ptr<SimulatedSocialSdk> RunSocialSdk() {
  static std::shared_ptr<SimulatedSocialSdk> sdk;
  if (!sdk) {
    std::vector<std::string> problems;
    const nlohmann::json& section =
        NimboKit::ServicesScript::Current().Section(SimulatedSocialScript::kSection);
    sdk = std::make_shared<SimulatedSocialSdk>(SimulatedSocialScript::Read(section, &problems));
    for (const std::string& problem : problems) engine::Debug::LogWarning(problem);
  }
  return sdk;
}

void StartAds() {
  if (NimboKit::FindActiveComponent<AdNetworksManager>()) return;
  // One pre-bid object goes to both the manager and the services initializer, so both work on the
  // same state.
  std::shared_ptr<PreBidService> preBid = std::make_shared<SimulatedPreBidService>();
  AdsCollaborators collaborators;
  collaborators.mediation = RunMediationService();
  collaborators.preBid = preBid;
  collaborators.audienceNetwork = std::make_shared<SimulatedAudienceNetworkOptions>();
  collaborators.analytics = std::make_shared<NimboUserConsent::RecordingAnalyticsEvents>();
  // Consent is passed as functions, not values, so each query gets the answer of that moment
  // instead of the one at start-up.
  collaborators.isConsentSet = [] { return UserConsentController::IsConsentSet(); };
  collaborators.isConsentAnalytics = [] { return UserConsentController::IsConsentAnalytics(); };
  // Must come before `instance()` below, so that the manager has its collaborators from its
  // creation on.
  AdNetworksManager::SetCollaborators(std::move(collaborators));
  ServicesInitializer::SetSdks(RunSocialSdk(), preBid);
  AdNetworksManager::instance();
  AdNetworksManagerConts::instance();
  AdsOnResumeController::instance();
  EarlyInters::instance();
  ServicesInitializer::instance();
  std::shared_ptr<popups::RewardedVideoSource> videos = std::make_shared<ManagerRewardedVideoSource>();
  popups::SetDefaultRewardedVideoSource(videos);
  // The one-more-chance controller is kept from before the splash and took the stand-in then.
  if (auto* chances = NimboKit::FindActiveComponent<popups::OneMoreChanceController>())
    chances->videos = videos;
}

}  // namespace AdNetworks
