/*
 * Obtains the player's ads and analytics consent, keeps it in PlayerPrefs and announces changes
 * through OnConsentChanged. Initialize repairs old saves, then AskGdprConsent grants consent
 * outright, reuses a stored answer, or downloads the dialog's texts and shows the panel. Stored
 * and fresh answers both pass through OnRecieveConsentFromPanel to the two submit methods. The
 * do-not-sell choice is kept apart from these, under its own key, but raises the same event.
 */
#include "consent/gdpr_consent_provider.h"

#include <fmt/format.h>

#include "backend/nimbo_web_request.h"
#include "consent/consent_requirements.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"

namespace NimboUserConsent {

namespace {

using engine::PlayerPrefs;

void GdprLog(const std::string& message, bool isSensitive = false) {
  NimboLogger::Log("###GDPR: " + message, isSensitive);
}

// A stored flag: 0 or 1, else nothing (missing or damaged).
std::optional<bool> StoredFlag(const char* key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  // The default of -1 is neither 0 nor 1, so it is rejected below like any damaged value.
  int32_t value = PlayerPrefs::GetInt(key, -1);
  if (value != 0 && value != 1) return std::nullopt;
  return value == 1;
}

void StoreFlag(const char* key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
  PlayerPrefs::Save();
}

const char* Word(bool value) {
  return value ? "True" : "False";
}

}  // namespace

GDPRConsentProvider::GDPRConsentProvider(std::shared_ptr<ConsentPanels> panels,
                                         std::shared_ptr<AnalyticsEventsAdapter> analytics)
    : panels_(std::move(panels)), analytics_(std::move(analytics)) {}

bool GDPRConsentProvider::isGDPRSaved() {
  // The last two tests ask whether a valid flag is stored, not whether it is true: a player who
  // refused both has still answered.
  return StoredFlag(kConsentSavedKey).value_or(false) && StoredFlag(kAdsKey) && StoredFlag(kAnalyticsKey);
}

bool GDPRConsentProvider::isAdsEnabledLastTime() {
  return StoredFlag(kAdsKey).value_or(false);
}

bool GDPRConsentProvider::isAnalyticsEnabledLastTime() {
  return StoredFlag(kAnalyticsKey).value_or(false);
}

bool GDPRConsentProvider::IsCPPAOptedOut() {
  return PlayerPrefs::GetInt(kDoNotSellKey, 0) == 1;
}

void GDPRConsentProvider::Initialize() {
  // Must come first, because it may clear the saved mark that AskGdprConsent reads. An unknown
  // GDPR answer counts as yes.
  FixOldVer();
  AskGdprConsent(ConsentRequirements::IsGdpr.value_or(true));
}

void GDPRConsentProvider::FixOldVer() {
  if (PlayerPrefs::GetInt(kRepairedKey, 0) == 1) return;
  // Old saves stored "ads yes, analytics no" for players who never chose it: ask them again.
  if (isGDPRSaved() && isAdsEnabledLastTime() && !isAnalyticsEnabledLastTime())
    PlayerPrefs::SetInt(kConsentSavedKey, 0);
  // Its Save also writes out the cleared mark above. Since the repair runs once, a later
  // deliberate choice of ads without analytics is kept.
  StoreFlag(kRepairedKey, true);
}

void GDPRConsentProvider::AskGdprConsent(bool isGdprApplyable) {
  if (!isGdprApplyable) {
    // Granted for this run only: nothing is stored, so a later run where GDPR applies does not
    // take it for the player's answer.
    submitUserConsentAnalytics(true, false);
    submitUserConsentAds(true, false);
    return;
  }
  if (isGDPRSaved()) return OnRecieveConsentFromPanel(isAdsEnabledLastTime(), isAnalyticsEnabledLastTime());
  GdprLog("Show GDPR Conset panel...");
  // The download may end after the provider is gone; the weak pointer is checked before `this` is
  // used.
  std::weak_ptr<bool> alive = alive_;
  auto apply = [this, alive](const std::string& text) {
    if (alive.lock()) ApplyTexts(text);
  };
  // A failed download passes an empty text, which ApplyTexts turns into the default texts.
  NimboWebRequest request(
      GdprTextsUrl(), false, apply, [apply] { apply(""); }, 5, true);
}

void GDPRConsentProvider::ApplyTexts(const std::string& text) {
  if (text.empty()) {
    GdprLog("Applying default gdpr panel data...");
    _data = GdprData::Defaults();
  } else {
    std::string error;
    std::optional<GdprData> parsed = GdprData::Parse(text, &error);
    if (!parsed) NimboLogger::Log("#GDPR_Consent ERROR: " + error);
    _data = parsed ? std::move(*parsed) : GdprData::Defaults();
  }
  ShowGdprPanel();
}

void GDPRConsentProvider::ShowGdprPanel() {
  if (!panels_) return;
  // Covers texts that parsed but hold no entries, as well as a call made before any texts were
  // applied.
  if (_data.data.empty()) _data = GdprData::Defaults();
  std::weak_ptr<bool> alive = alive_;
  panels_->ShowGdprPanel(
      _data,
      [this, alive](bool isAds, bool isAnalytics) {
        if (alive.lock()) OnRecieveConsentFromPanel(isAds, isAnalytics);
      },
      [](int page) { _page = page; });
}

void GDPRConsentProvider::ShowCppaPanel() {
  if (!panels_) return;
  std::weak_ptr<bool> alive = alive_;
  panels_->ShowCppaPanel(IsCPPAOptedOut(), [this, alive](bool optedOut) {
    if (alive.lock()) SetCPPAOptedOut(optedOut);
  });
}

void GDPRConsentProvider::SetCPPAOptedOut(bool optedOut) {
  // An unchanged choice is neither stored again nor announced.
  if (optedOut == IsCPPAOptedOut()) return;
  GdprLog(fmt::format("Set donotsell {}", optedOut), true);
  // Stored before the event, because handlers that ask IsCPPAOptedOut read PlayerPrefs.
  StoreFlag(kDoNotSellKey, optedOut);
  OnConsentChanged.Raise();
}

void GDPRConsentProvider::OnRecieveConsentFromPanel(bool isAds, bool isAnalytics) {
  // Analytics goes first because submitUserConsentAds also sets the saved mark, which should
  // appear only once both answers are stored. Each call raises the event, so handlers run twice,
  // and the first time they still see the previous ads value.
  submitUserConsentAnalytics(isAnalytics, true);
  submitUserConsentAds(isAds, true);
  // The player's answers are about the player: a sensitive line.
  GdprLog(fmt::format("ads:{} analytics:{} page:{}", isAds, isAnalytics, _page), true);
  // Analytics events go out only with analytics consent.
  if (!analytics_ || !isConsentAnalytics_) return;
  // _page counts from 0 and the event from 1: a _page of 2 is sent as 3.
  analytics_->LogEvent(kStatsEvent, {{"pageViewed", _page + 1},
                                     {"advertisingConsent", Word(isAds)},
                                     {"analyticsConsent", Word(isAnalytics)}});
}

void GDPRConsentProvider::submitUserConsentAnalytics(bool isAnalytics, bool isSave) {
  IsConsentAnalyticsSet = true;
  isConsentAnalytics_ = isAnalytics;
  if (isSave) StoreFlag(kAnalyticsKey, isAnalytics);
  OnConsentChanged.Raise();
}

void GDPRConsentProvider::submitUserConsentAds(bool value, bool isSave) {
  IsConsentAdsSet = true;
  isConsentAds_ = value;
  if (isSave) {
    // Needs no Save of its own, as StoreFlag on the next line writes both values out.
    PlayerPrefs::SetInt(kAdsKey, value ? 1 : 0);
    StoreFlag(kConsentSavedKey, true);
  }
  OnConsentChanged.Raise();
}

}  // namespace NimboUserConsent
