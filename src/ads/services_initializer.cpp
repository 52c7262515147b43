/*
 * Drives the start-up of the ad services as a coroutine that polls each gate once a frame, then
 * starts pre-bid, ads and social SDK. Consent reaches the SDKs in two ways: it is applied while
 * each one starts, and again by a subscription that the chain adds at its end. Social activation
 * can also be entered from a resume or from the wait for consent, so flags keep it from running
 * twice.
 */
#include "ads/services_initializer.h"

#include <optional>

#include "ads/ad_networks_manager.h"
#include "ads/adnetworks_settings.h"
#include "ads/social_activation.h"
#include "consent/consent_requirements.h"
#include "consent/user_consent_controller.h"
#include "kit/nimbo_logger.h"

namespace AdNetworks {

using NimboUserConsent::UserConsentController;

void ServicesInitializer::SetSdks(std::shared_ptr<SocialSdk> social, std::shared_ptr<PreBidService> preBid) {
  social_ = std::move(social);
  preBid_ = std::move(preBid);
}

void ServicesInitializer::Log(const std::string& message) {
  NimboLogger::Log("NimboServicesInit:" + message);
}

bool ServicesInitializer::IsConsent() {
  return UserConsentController::IsConsentAds();
}

void ServicesInitializer::Start() {
  engine::Routine chain = Chain();
  StartCoroutine(std::move(chain));
}

engine::Routine ServicesInitializer::Chain() {
  vpn_ = std::make_unique<AdNetworksManagerVpnInitializer>();
  consent_ = std::make_unique<AdNetworksGDPRInitializer>();
  AdNetworksManager* manager = AdNetworksManager::instance();
  // Without a manager the ad-unit gate gets null settings.
  adUnits_ = std::make_unique<RemoteAdUnitsInitializer>(manager ? &manager->SettingsDefault() : nullptr);
  vpn_->Init();
  Log("Wait VPN Checker");
  while (!vpn_->IsReady()) co_await engine::NextFrame{};
  Log("Wait Consent");
  consent_->Init();
  while (!consent_->IsReady()) co_await engine::NextFrame{};
  Log("Wait Remote ad units");
  adUnits_->Init();
  while (!adUnits_->IsReady()) co_await engine::NextFrame{};
  Log("Wait - OK");
  Log("Initialize Amazon");
  // Pre-bid comes before the ad manager, so it is set up by the time ad units begin to load.
  InitializeAmazon();
  Log("Initialize AdnetworksMnager");
  if (AdNetworksManager* ads = AdNetworksManager::Current()) ads->Initialize(IsConsent());
  Log("Fb activate app");
  FacebookActivateApp();
  if (UserConsentController* consent = UserConsentController::instance()) {
    consentSubscription_ = consent->OnConsentChanged.Add([this] {
      SetFbConsent();
      ApplyAmazonConsent();
    });
    subscribed_ = true;
  }
}

void ServicesInitializer::InitializeAmazon() {
  if (!preBid_) return;
  const AmazonIntergatorSettings settings;
  NimboLogger::Log("###AmazonInit: Initializing...");
  preBid_->Initialize(settings.amazonAppId);
  ApplyAmazonConsent();
  NimboLogger::Log("###AmazonInit: Initialized!");
  NimboLogger::Log("###AmazonInit: Banner: " + settings.amazonBannerSlotId, true);
  if (settings.isTestingEnable) preBid_->EnableTesting(true);
  preBid_->SetMediationNetwork("MAX");
  ApplyAmazonConsent();
}

// Maps two answers to one status: GDPR not yet known gives Unknown, GDPR not applying gives
// NotDefined, and only where it applies does the user's own choice decide between ExplicitYes and
// ExplicitNo.
void ServicesInitializer::ApplyAmazonConsent() {
  if (!preBid_) return;
  PreBidService::ConsentStatus status = PreBidService::ConsentStatus::Unknown;
  const std::optional<bool> gdpr = NimboUserConsent::ConsentRequirements::IsGdpr;
  if (gdpr.has_value()) {
    status = !*gdpr ? PreBidService::ConsentStatus::NotDefined
                    : (UserConsentController::IsConsentAmazon() ? PreBidService::ConsentStatus::ExplicitYes
                                                                : PreBidService::ConsentStatus::ExplicitNo);
  }
  NimboLogger::Log(std::string("###AmazonInit: amazon consent: ") + ConsentStatusName(status));
  preBid_->SetConsentStatus(status);
}

// Does nothing while isFbActivated is set, so repeated calls report one activation. A pause clears
// the flag, and the next resume reports again.
void ServicesInitializer::FacebookActivateApp() {
  if (isFbActivated || !social_) return;
  if (!UserConsentController::IsConsentSet()) {
    Log("Facebook: Wait for requirements...");
    // One waiting routine is enough: a resume during the wait comes through here again and must
    // not start a second.
    if (!waitingForFacebook_) {
      waitingForFacebook_ = true;
      engine::Routine wait = WaitForFacebookRequirements();
      StartCoroutine(std::move(wait));
    }
    return;
  }
  Log("Facebook: ActivateApp");
  if (social_->IsInitialized()) {
    Log("Facebook initialized. ActivateApp.");
    // The consent flags go in before the activation is reported, here and in the Init callback
    // below, so that the report already falls under the user's choice.
    SetFbConsent();
    ReportSocialActivation(*social_);
  } else {
    Log("Facebook: Not initialized - Init");
    social_->Init([this] {
      SetFbConsent();
      Log("Facebook: Activate app after init");
      ReportSocialActivation(*social_);
    });
  }
  // Set once activation has been asked for; it does not wait for the Init callback.
  isFbActivated = true;
  if (!socialStarted_) {
    socialStarted_ = true;
    // The list is emptied before its actions run. An action that calls ExecuteWhenSocialStarted
    // finds socialStarted_ true and runs its own at once, so the loop's list does not change.
    // Later activations after a resume skip this block.
    std::vector<std::function<void()>> waiting = std::move(whenSocialStarted_);
    whenSocialStarted_.clear();
    for (auto& action : waiting)
      if (action) action();
  }
}

// Actions run in the order they were added. Without a social SDK the start is never reached and
// they stay queued.
void ServicesInitializer::ExecuteWhenSocialStarted(std::function<void()> action) {
  if (!action) return;
  if (socialStarted_) {
    action();
  } else {
    whenSocialStarted_.push_back(std::move(action));
  }
}

engine::Routine ServicesInitializer::WaitForFacebookRequirements() {
  co_await engine::WaitUntil{[] { return UserConsentController::IsConsentSet(); }};
  // Cleared first, so that FacebookActivateApp could start a new wait if consent were unset again.
  waitingForFacebook_ = false;
  FacebookActivateApp();
}

void ServicesInitializer::SetFbConsent() {
  if (!social_ || !UserConsentController::IsConsentSet()) return;
  // Consent under any one of the three names is enough, and the result steers both settings alike.
  const bool flag = UserConsentController::GetConsentByName("Facebook Audience Network") ||
                    UserConsentController::GetConsentByName("Facebook") ||
                    UserConsentController::GetConsentByName("Facebook SDK");
  social_->SetAutoLogAppEventsEnabled(flag);
  social_->SetAdvertiserIdCollectionEnabled(flag);
}

void ServicesInitializer::OnApplicationPause(bool paused) {
  if (paused) {
    isFbActivated = false;
  } else {
    FacebookActivateApp();
  }
}

void ServicesInitializer::OnDestroy() {
  if (subscribed_) {
    // The subscribed lambda holds this object, so it must be removed before the object goes. The
    // controller may already be gone, hence the check.
    if (UserConsentController* consent = UserConsentController::instance())
      consent->OnConsentChanged.Remove(consentSubscription_);
  }
  SingletonMono<ServicesInitializer>::OnDestroy();
}

}  // namespace AdNetworks
