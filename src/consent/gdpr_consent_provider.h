#pragma once

#include <memory>

#include "consent/consent_panels.h"
#include "consent/gdpr_data.h"
#include "consent/i_consent_provider.h"
#include "consent/partner_adapters.h"

namespace NimboUserConsent {

// The in-house provider: the game's own consent dialog with an advertising and an analytics
// switch, the answer kept in the preference store, and a do-not-sell switch for Californian
// players.
class GDPRConsentProvider : public IConsentProvider {
 public:
  static constexpr const char* kConsentSavedKey = "_isConsentSaved";
  static constexpr const char* kAdsKey = "_isAdsEnabledLastTime";
  static constexpr const char* kAnalyticsKey = "_isAnalyticsEnabledLastTime";
  static constexpr const char* kDoNotSellKey = "_isDoNotSell";
  static constexpr const char* kRepairedKey = "Z2Rwcl9maXhfYW5sdA";
  static constexpr const char* kStatsEvent = "gdpr_user_consent_stats";

  GDPRConsentProvider(std::shared_ptr<ConsentPanels> panels,
                      std::shared_ptr<AnalyticsEventsAdapter> analytics);

  void Initialize() override;
  bool GetAteFlagValue() override { return isConsentAds_; }
  bool IsConsentSet() override { return IsConsentAdsSet; }
  bool IsConsentAds() override { return isConsentAds_; }
  bool IsConsentAnalytics() override { return isConsentAnalytics_; }
  bool IsConsentFacebook() override { return isConsentAnalytics_; }
  bool IsConsentTallyrun() override { return IsConsentAdsSet && isConsentAds_ && isConsentAnalytics_; }
  bool IsConsentAmazon() override { return isConsentAds_; }
  bool IsCPPAOptedOut() override;
  bool GetConsentByName(const std::string&) override { return isConsentAds_ && isConsentAnalytics_; }
  void OnClickPrivacyButton() override { ShowGdprPanel(); }
  void OnClickCPPAButton() override { ShowCppaPanel(); }

  // Saved answer: the dialog was answered, with both answers stored as 0 or 1. Anything else
  // (a damaged store) counts as no answer saved.
  static bool isGDPRSaved();
  static bool isAdsEnabledLastTime();
  static bool isAnalyticsEnabledLastTime();

  void FixOldVer();
  void AskGdprConsent(bool isGdprApplyable);
  void SetPageIndex(int page) { _page = page; }
  void SetCPPAOptedOut(bool optedOut);
  void OnRecieveConsentFromPanel(bool isAds, bool isAnalytics);

  bool IsConsentAdsSet = false;
  bool IsConsentAnalyticsSet = false;
  static inline GdprData _data;
  static inline int _page = 0;

 private:
  void ShowGdprPanel();
  void ShowCppaPanel();
  void ApplyTexts(const std::string& text);
  void submitUserConsentAnalytics(bool isAnalytics, bool isSave);
  void submitUserConsentAds(bool value, bool isSave);

  std::shared_ptr<ConsentPanels> panels_;
  std::shared_ptr<AnalyticsEventsAdapter> analytics_;
  bool isConsentAds_ = false;
  bool isConsentAnalytics_ = false;
  // Lives as long as the provider; requests that answer after it check it first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace NimboUserConsent
