/*
 * Drives the consent platform and keeps its latest answer for the game. InitializeController
 * either accepts everything or starts the platform, which is retried until it answers. Each
 * consent list, whether from initialisation, the first layer or a later update, goes through
 * UpdateServices, which drops the cached answers before telling the listeners. The IsConsent
 * queries then read that list; accept-all overrides it, and with neither present they answer
 * false.
 */
#include "consent/user_centrics_controller.h"

#include <algorithm>
#include <cctype>

#include "consent/consent_requirements.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace NimboUserConsent {

namespace {

// This slot holds the platform until a controller awakes and copies it; setting another one later
// does not change a controller that is already running.
std::shared_ptr<ConsentPlatform>& NextPlatform() {
  static std::shared_ptr<ConsentPlatform> platform;
  return platform;
}

void UsercentricsLog(const std::string& message, bool isSensitive = false) {
  NimboLogger::Log("###UserConsent: [UCC] " + message, isSensitive);
}

// The characters go through unsigned char because std::tolower is undefined for negative values,
// which plain char can give for non-ASCII names.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// This only chooses the wording of a log line in GetDataProvider; it does not affect the provider
// that is returned. The name must already be in lower case.
bool LooksLikeAds(const std::string& lowerName) {
  for (std::string_view part : possibleAdsPartnames)
    if (lowerName.find(part) != std::string::npos) return true;
  for (std::string_view word : {"ads", "monetiz", "adverti"})
    if (lowerName.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

void UserCentricsController::SetPlatform(std::shared_ptr<ConsentPlatform> platform) {
  NextPlatform() = std::move(platform);
}

void UserCentricsController::AwakeSingleton() {
  gameObject()->name = kName;
  platform_ = NextPlatform();
  if (platform_) platform_->SetRulesetId(RulesetIDAndroid);
  isSubscribed = false;
  IsUpdated = false;
}

void UserCentricsController::InitializeController() {
  IsUpdated = false;
  UsercentricsLog("Initialize: get isgdpr+isccpa");
  // Unless at least one regime is true, the platform is not started and every processor counts as
  // consented.
  if (ConsentRequirements::IsGdpr != true && ConsentRequirements::IsCcpa != true) return UpdateServices(true);
  StartPlatform();
}

void UserCentricsController::StartPlatform() {
  if (!platform_) return UsercentricsLog("No consent platform");
  IsUpdated = false;
  UsercentricsLog("Initialize...");
  // The ruleset id is a public field that can be filled in after AwakeSingleton, so the current
  // value is handed over again before each initialisation.
  platform_->SetRulesetId(RulesetIDAndroid);
  // Answer, error and time-out race for one attempt number, and the first to arrive raises
  // attempt_, which silences the others. If attempt 1 times out, attempt_ becomes 2 and the retry
  // takes 3, so a late answer still carrying 1 is dropped.
  uint64_t attempt = ++attempt_;
  engine::Ref<UserCentricsController> self = this;
  auto retry = [self, attempt](const std::string& message) {
    if (!self || self->attempt_ != attempt) return;
    ++self->attempt_;  // a late answer of this attempt no longer counts
    NimboLogger::Log("[USERCENTRICS] AutoInitialize is " + message);
    // There is no limit on retries: each failed attempt schedules another start after
    // kRetrySeconds.
    Coroutines::ActionDelayed(
        [self] {
          if (self) self->StartPlatform();
        },
        kRetrySeconds);
  };
  platform_->Initialize(
      [self, attempt](const PlatformReadyStatus& status) {
        if (!self || self->attempt_ != attempt) return;
        ++self->attempt_;
        self->readyStatus = status;
        // The first layer opens by itself only under GDPR. Consents is not filled until the player
        // dismisses it, so on a first run IsConsentSet stays false meanwhile. When only the
        // Californian rules apply, the reported consents are taken at once.
        if (status.shouldCollectConsent && ConsentRequirements::IsGdpr == true) return self->ShowFirstLayer();
        UsercentricsLog("No need show first layer: update services");
        self->UpdateServices(status.consents);
        self->Subscribe();
      },
      retry);
  // This timer is not cancelled by an answer; it still fires, finds that attempt_ has moved on and
  // does nothing.
  Coroutines::ActionDelayed([retry] { retry("timed out"); }, kInitTimeoutSeconds);
}

// The privacy and CPPA buttons also lead here, so the layer can be dismissed several times in a
// run; each dismissal replaces the whole consent list.
void UserCentricsController::ShowFirstLayer() {
  UsercentricsLog("ShowFirstLayer");
  if (!platform_) return;
  engine::Ref<UserCentricsController> self = this;
  platform_->ShowFirstLayer(FirstLayerLayout::Sheet, [self](const std::vector<ServiceConsent>& consents) {
    if (!self) return;
    self->UpdateServices(consents);
    self->Subscribe();
  });
}

void UserCentricsController::Subscribe() {
  if (isSubscribed || !platform_) return;
  // Subscribing happens once per controller; without this flag each further dismissal would
  // register another handler.
  isSubscribed = true;
  engine::Ref<UserCentricsController> self = this;
  platform_->SubscribeConsentUpdates([self](const std::vector<ServiceConsent>& consents) {
    NimboLogger::Log("[USERCENTRICS] OnConsentUpdated ");
    if (self) self->UpdateServices(consents);
  });
}

void UserCentricsController::UpdateServices(bool acceptAll) {
  IsAcceptAll = acceptAll;
  ServicesUpdated();
}

void UserCentricsController::UpdateServices(const std::vector<ServiceConsent>& list) {
  Consents = list;
  // The cached answers belong to the previous list. They must be cleared before ServicesUpdated,
  // because its listeners may query consent immediately.
  _isConsentAdsCustom.reset();
  _isConsentFacebook.reset();
  _isConsentTallyrunGmbh.reset();
  _isConsentFirebase.reset();
  // Per-processor answers tell about the player: a sensitive line.
  for (const ServiceConsent& consent : list)
    UsercentricsLog(consent.dataProcessor + " : " + (consent.status ? "True" : "False") + " : " + consent.templateId +
            (consent.isEssential ? " [E]" : ""),
        true);
  ServicesUpdated();
}

// The desktop, like Android, needs no tracking prompt, so this follows at once.
void UserCentricsController::ServicesUpdated() {
  UsercentricsLog("Services Updated - OK");
  // _onSet runs on the first update after an initialisation starts, _onChanged on every update.
  // The flag is raised before the call, so an update triggered from inside _onSet does not run it
  // again.
  if (!IsUpdated) {
    IsUpdated = true;
    if (_onSet) _onSet();
  }
  if (_onChanged) _onChanged();
}

// The name must match exactly, including case. An unknown name is logged and counts as denied, so
// a processor removed from the ruleset loses its consent.
std::optional<bool> UserCentricsController::ConsentOf(const std::string& name) {
  if (IsAcceptAll) return true;
  if (!Consents) return false;
  for (const ServiceConsent& consent : *Consents)
    if (consent.dataProcessor == name) return consent.status;
  UsercentricsLog("Not found: " + name);
  return false;
}

bool UserCentricsController::GetConsentByName(const std::string& name) {
  return ConsentOf(name).value_or(false);
}

bool UserCentricsController::IsConsentTallyrun() {
  // The cached value is used only while a list is present and accept-all is off.
  // UpdateServices(bool) clears no cache, so without the IsAcceptAll test an earlier false would
  // survive it.
  if (!_isConsentTallyrunGmbh || IsAcceptAll || !Consents)
    _isConsentTallyrunGmbh = ConsentOf("TallyRun GmbH");
  return *_isConsentTallyrunGmbh;
}

bool UserCentricsController::IsConsentFacebook() {
  if (!_isConsentFacebook || IsAcceptAll || !Consents) _isConsentFacebook = ConsentOf("Facebook SDK");
  return *_isConsentFacebook;
}

bool UserCentricsController::IsConsentFirebase() {
  if (!_isConsentFirebase || IsAcceptAll || !Consents) _isConsentFirebase = ConsentOf("Firebase");
  return *_isConsentFirebase;
}

bool UserCentricsController::IsConsentAmazon() {
  if (IsAcceptAll) return true;
  if (!Consents) return false;
  for (const ServiceConsent& consent : *Consents)
    if (consent.dataProcessor == "Amazon Mobile Ads") return consent.status;
  // The exact name has priority over the whole list; only then does the first name containing
  // "amazon" in any case decide, so "AMAZON Ads" would match.
  for (const ServiceConsent& consent : *Consents)
    if (Lower(consent.dataProcessor).find("amazon") != std::string::npos) return consent.status;
  UsercentricsLog("Not found: Amazon Mobile Ads");
  return false;
}

// Analytics consent under the platform: every analytics processor of the ruleset that the
// list names is consented, and it names at least one.
bool UserCentricsController::IsConsentAnalytics() {
  if (IsAcceptAll) return true;
  if (!Consents) return false;
  bool any = false;
  for (const ServiceConsent& consent : *Consents) {
    // Processors outside kAnalyticsProcessors are skipped, so a denied advertising processor does
    // not affect analytics.
    if (std::find(kAnalyticsProcessors.begin(), kAnalyticsProcessors.end(), consent.dataProcessor) ==
        kAnalyticsProcessors.end())
      continue;
    if (!consent.status) return false;
    any = true;
  }
  return any;
}

bool UserCentricsController::IsConsentAdsCustom() {
  if (IsAcceptAll) return true;
  if (!Consents) {
    NimboLogger::Log("Trying to get IsConsentAds when contesnts is not updated! - Use FALSE value");
    return false;
  }
  if (_isConsentAdsCustom) return *_isConsentAdsCustom;
  // One denied advertising processor refuses ads as a whole. A list with no advertising processors
  // gives true, the opposite of IsConsentAnalytics. The result is cached until the next list
  // arrives.
  bool allowed = true;
  for (const ServiceConsent& consent : *Consents) {
    if (GetDataProvider(consent).isAds && !consent.status) {
      allowed = false;
      break;
    }
  }
  _isConsentAdsCustom = allowed;
  return allowed;
}

const DataProvider& UserCentricsController::GetDataProvider(const ServiceConsent& consent) {
  for (const DataProvider& provider : dataProviders)
    if (provider.name == consent.dataProcessor) return provider;
  // The empty check keeps a consent without a template id from matching the first table entry that
  // has none either.
  for (const DataProvider& provider : dataProviders)
    if (provider.template_ == consent.templateId && !consent.templateId.empty()) return provider;
  std::string lower = Lower(consent.dataProcessor);
  for (const DataProvider& provider : dataProviders) {
    // The name is in lower case here, so partname has to be as well. An empty partname would match
    // every name, and the first match in table order wins.
    if (lower.find(provider.partname) != std::string::npos) {
      UsercentricsLog("Warning: " + consent.dataProcessor);
      return provider;
    }
  }
  UsercentricsLog((LooksLikeAds(lower) ? "Warning: " : "Not found ") + consent.dataProcessor);
  return defaultProviderAds;
}

bool UserCentricsController::IsCPPAOptedOut() {
  // Until the platform is initialised, or when it has no US privacy data, the player counts as not
  // opted out.
  if (!platform_ || !platform_->IsInitialized()) return false;
  std::optional<UsPrivacyData> data = platform_->GetUSPData();
  if (!data) return false;
  UsercentricsLog("USP: " + data->uspString, true);
  return data->optedOut;
}

}  // namespace NimboUserConsent
