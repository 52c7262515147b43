/*
 * Plays a consent platform on top of the preference store. Initialize answers after the scripted
 * delay, and the first layer's buttons end in Decide, which stores the statuses by processor name
 * and then calls the waiting dismiss callback. StoredConsents reads them back for the initial
 * answer, the first layer's starting choices and the US privacy string. The object must be owned
 * by a shared_ptr, because delayed work and the layer hold weak references to it.
 */
#include "consent/simulated_consent_platform.h"

#include "consent/data_providers.h"
#include "consent/platform_first_layer.h"
#include "engine/outside_json.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "kit/service_trace.h"

namespace NimboUserConsent {

namespace {

// A processor missing from dataProviders counts as advertising, so denying it is enough for
// GetUSPData to report an opt-out.
bool IsAdsProcessor(const ServiceConsent& consent) {
  for (const DataProvider& provider : dataProviders)
    if (provider.name == consent.dataProcessor) return provider.isAds;
  return true;
}

// Details are copied in after the fixed keys, so a detail named "event", "service" or "call" would
// replace the fixed value.
void Trace(const char* call, nlohmann::ordered_json details = nlohmann::ordered_json::object()) {
  nlohmann::ordered_json entry = {{"event", "service"}, {"service", "consentPlatform"}, {"call", call}};
  for (auto& [key, value] : details.items()) entry[key] = value;
  NimboKit::TraceServiceCall(std::move(entry));
}

}  // namespace

// The ruleset is read from script_, not from the moved parameter, so script_ must stay declared
// before ruleset_ in the class.
SimulatedConsentPlatform::SimulatedConsentPlatform(SimulatedConsentPlatformScript script)
    : script_(std::move(script)),
      ruleset_(script_.processors.empty() ? SimulatedConsentPlatformScript::BuiltInRuleset()
                                          : script_.processors) {}

void SimulatedConsentPlatform::Initialize(std::function<void(const PlatformReadyStatus&)> ready,
                                          std::function<void(const std::string& message)> error) {
  // Attempts are counted from 1, even when no answer will follow. With initFailures = 2, attempts
  // 1 and 2 report an error and attempt 3 succeeds.
  int attempt = ++initialisations_;
  Trace("initialize", {{"attempt", attempt}});
  if (script_.neverAnswers) return;
  // The delayed answer holds only a weak reference: if the platform is destroyed during the delay,
  // neither callback runs.
  std::weak_ptr<SimulatedConsentPlatform> weak = weak_from_this();
  Coroutines::ActionDelayed(
      [weak, attempt, ready, error] {
        auto self = weak.lock();
        if (!self) return;
        if (attempt <= self->script_.initFailures) return error("FAILED (scripted)");
        self->initialized_ = true;
        // Consent has to be collected when no complete decision is stored. The consents sent along
        // are then all true, so the caller must look at shouldCollectConsent before relying on
        // them.
        std::optional<std::vector<ServiceConsent>> stored = self->StoredConsents();
        ready(PlatformReadyStatus{.shouldCollectConsent = !stored, .consents = self->CurrentConsents()});
      },
      static_cast<float>(script_.delaySeconds));
}

void SimulatedConsentPlatform::ShowFirstLayer(FirstLayerLayout, OnConsents dismiss) {
  Trace("showFirstLayer");
  // Only one dismiss callback is kept; showing the layer again before an answer replaces the
  // earlier one.
  dismiss_ = std::move(dismiss);
  std::weak_ptr<SimulatedConsentPlatform> weak = weak_from_this();
  // Without stored decisions the layer starts with only the essential processors switched on,
  // unlike CurrentConsents, which reports everything as consented.
  std::vector<ServiceConsent> shown = ruleset_;
  for (ServiceConsent& consent : shown) consent.status = consent.isEssential;
  PlatformFirstLayer::Show(StoredConsents().value_or(shown), weak);
}

std::optional<UsPrivacyData> SimulatedConsentPlatform::GetUSPData() const {
  if (!initialized_) return std::nullopt;
  // One denied advertising processor is enough to opt out: the string is then "1YYN", otherwise
  // "1YNN". Without stored decisions the player counts as not opted out.
  bool optedOut = false;
  if (auto stored = StoredConsents())
    for (const ServiceConsent& consent : *stored)
      if (IsAdsProcessor(consent) && !consent.status) optedOut = true;
  return UsPrivacyData{.uspString = std::string("1Y") + (optedOut ? "Y" : "N") + "N", .optedOut = optedOut};
}

void SimulatedConsentPlatform::AcceptAll() {
  std::vector<ServiceConsent> consents = ruleset_;
  for (ServiceConsent& consent : consents) consent.status = true;
  Decide(std::move(consents));
}

void SimulatedConsentPlatform::DenyAll() {
  std::vector<ServiceConsent> consents = ruleset_;
  for (ServiceConsent& consent : consents) consent.status = consent.isEssential;
  Decide(std::move(consents));
}

// Statuses are matched to the ruleset by position, so the caller must keep its order. Missing
// entries count as denied and essential processors stay on: with the built-in ruleset, {false,
// true} leaves the first two on and the other six off.
void SimulatedConsentPlatform::SaveChoices(const std::vector<bool>& statuses) {
  std::vector<ServiceConsent> consents = ruleset_;
  for (size_t k = 0; k < consents.size(); ++k)
    consents[k].status = consents[k].isEssential || (k < statuses.size() && statuses[k]);
  Decide(std::move(consents));
}

// The decisions are written and saved before the callback runs, so a handler that queries the
// platform already sees the new state.
void SimulatedConsentPlatform::Decide(std::vector<ServiceConsent> consents) {
  nlohmann::json stored = nlohmann::json::object();
  for (const ServiceConsent& consent : consents) stored[consent.dataProcessor] = consent.status;
  engine::PlayerPrefs::SetString(kStoreKey, stored.dump());
  engine::PlayerPrefs::Save();
  Trace("dismissFirstLayer");
  // The callback is moved to a local first, so a handler that shows the layer again can set a new
  // dismiss_ without destroying the function that is running.
  if (OnConsents dismiss = std::move(dismiss_)) dismiss(consents);
}

std::optional<std::vector<ServiceConsent>> SimulatedConsentPlatform::StoredConsents() const {
  if (!engine::PlayerPrefs::HasKey(kStoreKey)) return std::nullopt;
  std::string reason;
  std::optional<nlohmann::json> stored =
      engine::ParseOutsideJson(engine::PlayerPrefs::GetString(kStoreKey), &reason);
  // A damaged store counts as no decision: the player is asked again, never taken as consenting.
  if (!stored || !stored->is_object()) {
    NimboLogger::Log("###UserConsent: the stored platform decisions are unreadable; asking again");
    return std::nullopt;
  }
  // Only the status comes from the store; names, templates and essential flags come from the
  // current ruleset, and stored names outside it are ignored.
  std::vector<ServiceConsent> consents = ruleset_;
  for (ServiceConsent& consent : consents) {
    auto it = stored->find(consent.dataProcessor);
    // One missing or non-boolean entry voids the whole decision. A processor added to the ruleset
    // later therefore makes the platform ask again instead of guessing its status.
    if (it == stored->end() || !it->is_boolean()) return std::nullopt;
    consent.status = it->get<bool>();
  }
  return consents;
}

std::vector<ServiceConsent> SimulatedConsentPlatform::CurrentConsents() const {
  if (auto stored = StoredConsents()) return *stored;
  // Without a decision the platform reports the opt-out default: where it shows no banner
  // (the Californian rules) everything stands until the player opts out.
  std::vector<ServiceConsent> consents = ruleset_;
  for (ServiceConsent& consent : consents) consent.status = true;
  return consents;
}

}  // namespace NimboUserConsent
