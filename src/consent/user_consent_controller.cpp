/*
 * Creates the provider named in the settings and connects it to the rest of the game.
 * AwakeSingleton builds it and listens for changes, and Start asks which privacy regimes apply
 * before initialising it. Each change goes to the mediation service first and then to
 * OnConsentChanged. The static queries depend on cp, which exists from AwakeSingleton to
 * OnDestroy.
 */
#include "consent/user_consent_controller.h"

#include "consent/gdpr_consent_provider.h"
#include "consent/user_centrics_consent_provider.h"
#include "consent/user_consent_settings.h"
#include "kit/nimbo_logger.h"

namespace NimboUserConsent {

namespace {

ConsentCollaborators& NextCollaborators() {
  static ConsentCollaborators collaborators;
  return collaborators;
}

void ConsentLog(const std::string& message) {
  if (UserConsentSettings::i().IsLog) NimboLogger::Log("###UserConsent: " + message);
}

const char* Word(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void UserConsentController::SetCollaborators(ConsentCollaborators collaborators) {
  NextCollaborators() = std::move(collaborators);
}

void UserConsentController::AwakeSingleton() {
  collaborators_ = NextCollaborators();
  // The setting is compared exactly; an empty or unknown name selects Usercentrics.
  provider = UserConsentSettings::i().provider == "TallyrunGdprConsent"
                 ? ConsentProviderType::TallyrunGdprConsent
                 : ConsentProviderType::Usercentrics;
  if (provider == ConsentProviderType::TallyrunGdprConsent)
    cp = std::make_unique<GDPRConsentProvider>(collaborators_.panels, collaborators_.analytics);
  else
    cp = std::make_unique<UserCentricsConsentProvider>();
  cp->AddOnConsentChanged([this] { OnProviderConsentChanged(); });
}

void UserConsentController::Start() {
  // Initialisation waits until the regimes are known, because the Usercentrics path reads IsGdpr
  // and IsCcpa to decide whether to start the platform. The lambda needs no capture since cp is
  // static.
  requirements_ = std::make_unique<ConsentRequirements>([] {
    if (ConsentRequirements::IsReady() && cp) cp->Initialize();
  });
}

void UserConsentController::OnDestroy() {
  SingletonMono::OnDestroy();
  // cp is static and would outlive this object, while its change listener captures this, so it has
  // to be released here.
  cp.reset();
}

void UserConsentController::OnProviderConsentChanged() {
  ConsentLog("Consent CHANGED");
  // Mediation is optional. It is updated before OnConsentChanged is raised, so listeners that load
  // ads already find the new values there.
  if (collaborators_.mediation) {
    collaborators_.mediation->SetHasUserConsent(cp->IsConsentAds());
    collaborators_.mediation->SetDoNotSell(cp->IsCPPAOptedOut());
  }
  ConsentLog(std::string("ATE flag: ") + Word(cp->GetAteFlagValue()));
  OnConsentChanged.Raise();
}

void UserConsentController::ExecuteOnReady(std::function<void()> action) {
  // The queue is created on first use, and its condition is static: work given before a provider
  // exists waits, since IsReady is then false.
  if (!_queue) _queue = std::make_unique<ConditionWaitActionQueue>([] { return IsReady(); });
  _queue->InvokeOnReady(std::move(action));
}

std::string UserConsentController::GetConsentDataParamsUrl(bool isJointSymbolPrefix) {
  if (!IsConsentSet()) {
    ConsentLog("CONSENT NOT SET - CAN'T GET PARAMETERS FOR URL");
    return "";
  }
  std::string parameters = std::string("c_adv=") + Word(cp->IsConsentAds());
  // Only the in-house provider adds the analytics part. With ads allowed, analytics denied and the
  // prefix requested, the result is "&c_adv=true&c_anlt=false".
  if (provider == ConsentProviderType::TallyrunGdprConsent)
    parameters += std::string("&c_anlt=") + Word(cp->IsConsentAnalytics());
  if (isJointSymbolPrefix && !parameters.empty()) parameters = "&" + parameters;
  return parameters;
}

void UserConsentController::OnClickPrivacyButton() {
  ConsentLog("CLICK Privacy Button");
  if (cp) cp->OnClickPrivacyButton();
}

void UserConsentController::OnClickCPPAButton() {
  ConsentLog("CLICK CPPA Button");
  if (cp) cp->OnClickCPPAButton();
}

}  // namespace NimboUserConsent
