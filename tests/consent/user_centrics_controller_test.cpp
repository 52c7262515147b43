// The consent platform's per-processor list turned into the provider's answers.
#include "consent/user_centrics_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "consent/consent_requirements.h"
#include "engine/player_prefs.h"
#include "engine/world.h"
#include "support/scratch_folder.h"

namespace {

using NimboUserConsent::ConsentRequirements;
using NimboUserConsent::PlatformReadyStatus;
using NimboUserConsent::ServiceConsent;
using NimboUserConsent::UserCentricsController;

// Answers its initialisation at once with a list, asking for no banner.
class ListPlatform : public NimboUserConsent::ConsentPlatform {
 public:
  // Set by the test before the controller starts; the platform hands it over during
  // initialisation.
  std::vector<ServiceConsent> list;
  OnConsents updates;
  int initialisations = 0;

  void SetRulesetId(const std::string&) override {}
  // The ready callback runs inside this call, so the list has reached the controller by the time
  // initialisation returns and no frames need to pass. The failure callback is not used.
  void Initialize(std::function<void(const PlatformReadyStatus&)> ready,
                  std::function<void(const std::string&)>) override {
    ++initialisations;
    ready(PlatformReadyStatus{.shouldCollectConsent = false, .consents = list});
  }
  void ShowFirstLayer(NimboUserConsent::FirstLayerLayout, OnConsents) override {}
  // Keeps the controller's callback, so that a test can send a later list through it.
  void SubscribeConsentUpdates(OnConsents onUpdate) override { updates = std::move(onUpdate); }
  bool IsInitialized() const override { return initialisations > 0; }
  std::optional<NimboUserConsent::UsPrivacyData> GetUSPData() const override { return std::nullopt; }
};

class UserCentricsControllerTest : public ::testing::Test {
 protected:
  UserCentricsControllerTest() {
    engine::PlayerPrefs::LoadFrom(data_.path());
    // Static state, reset so that a value left by an earlier test does not carry over into this
    // one.
    UserCentricsController::_destroyedTime = -1;
    platform_ = std::make_shared<ListPlatform>();
    UserCentricsController::SetPlatform(platform_);
  }
  ~UserCentricsControllerTest() override {
    UserCentricsController::SetPlatform(nullptr);
    ConsentRequirements::IsGdpr.reset();
    ConsentRequirements::IsCcpa.reset();
  }

  // The list and both regimes must be in place before the controller is initialised: the platform
  // answers at once, and with neither regime it is not started at all. A test may call this
  // repeatedly on the same world, and the answers then have to follow the newest list.
  UserCentricsController& Start(std::vector<ServiceConsent> list, bool gdpr = true, bool ccpa = false) {
    platform_->list = std::move(list);
    ConsentRequirements::IsGdpr = gdpr;
    ConsentRequirements::IsCcpa = ccpa;
    UserCentricsController* controller = UserCentricsController::instance();
    controller->InitializeController();
    return *controller;
  }

  crumblix_test::ScratchFolder data_;
  engine::World world_;
  std::shared_ptr<ListPlatform> platform_;
};

// Builds a non-essential processor entry; the template id matters just to the case that finds a
// network by it.
ServiceConsent Consent(const std::string& name, bool status, const std::string& templateId = "") {
  return ServiceConsent{
      .dataProcessor = name, .templateId = templateId, .status = status, .isEssential = false};
}

// Every processor the game relies on allowed, then one changed per case.
std::vector<ServiceConsent> AllowedBut(const ServiceConsent& changed) {
  // The changed entry replaces the allowed one of the same name, so no name is listed twice.
  // Changing "Firebase" gives seven entries, while an unknown name such as "Blue Widgets" is added
  // as an eighth.
  std::vector<ServiceConsent> list;
  for (const char* name : {"TallyRun GmbH", "AppLovin Max SDK", "Facebook SDK", "Facebook Audience Network",
                           "Amazon Mobile Ads", "Firebase", "Flurry Analytics"})
    if (changed.dataProcessor != name) list.push_back(Consent(name, true));
  list.push_back(changed);
  return list;
}

TEST_F(UserCentricsControllerTest, TheListGivesEachAnswer) {
  struct Case {
    const char* name;
    ServiceConsent changed;
    // Expected answers, in the order the rows below give them. A declined analytics processor
    // costs the analytics answer alone, and the partner company just its own. A declined unknown
    // processor costs the ads answer, whatever its name. The social SDK costs both ads and its own
    // answer.
    bool ads, analytics, amazon, facebook, tallyrun;
  };
  const Case cases[] = {
      {"only an analytics processor declined", Consent("Flurry Analytics", false), true, false, true, true,
       true},
      {"the analytics service declined", Consent("Firebase", false), true, false, true, true, true},
      {"an unknown monetization processor declined", Consent("Acme Monetization Kit", false), false, true,
       true, true, true},
      {"an unknown processor of any name declined", Consent("Blue Widgets", false), false, true, true, true,
       true},
      {"an unknown processor allowed", Consent("Blue Widgets", true), true, true, true, true, true},
      {"a known ad network found by its template", Consent("AL Max", false, "v324c3_9o"), false, true, true,
       true, true},
      {"the social SDK declined", Consent("Facebook SDK", false), false, true, true, false, true},
      {"the partner company declined", Consent("TallyRun GmbH", false), true, true, true, true, false},
      {"an Amazon service under another name declined", Consent("AMAZON Publisher Services", false), false,
       true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserCentricsController& uc = Start(AllowedBut(c.changed));
    ASSERT_TRUE(uc.IsConsentSet());
    EXPECT_EQ(uc.IsConsentAdsCustom(), c.ads);
    EXPECT_EQ(uc.IsConsentAnalytics(), c.analytics);
    // In the last case an Amazon entry is declined under another name, yet this stays true because
    // the exact "Amazon Mobile Ads" entry is present and allowed. The declined one shows in the
    // ads answer instead.
    EXPECT_EQ(uc.IsConsentAmazon(), c.amazon);
    EXPECT_EQ(uc.IsConsentFacebook(), c.facebook);
    EXPECT_EQ(uc.IsConsentTallyrun(), c.tallyrun);
  }
}

TEST_F(UserCentricsControllerTest, AmazonIsFoundByItsNameFragmentWhenTheExactNameIsMissing) {
  // Both statuses are tried, since a lookup that found nothing would also answer false; the true
  // case proves that the entry was matched.
  for (bool status : {true, false}) {
    std::vector<ServiceConsent> list = {Consent("Firebase", true),
                                        Consent("amazon publisher services", status)};
    EXPECT_EQ(Start(list).IsConsentAmazon(), status);
  }
}

TEST_F(UserCentricsControllerTest, AProcessorMissingFromTheListIsNotConsented) {
  // The list holds one processor, so the last check shows that the false answers come from the
  // missing entries and not from an empty list.
  UserCentricsController& uc = Start({Consent("Firebase", true)});
  EXPECT_FALSE(uc.GetConsentByName("Facebook"));
  EXPECT_FALSE(uc.IsConsentTallyrun());
  EXPECT_TRUE(uc.GetConsentByName("Firebase"));
}

TEST_F(UserCentricsControllerTest, WithoutARegimeEverythingIsAllowedAndThePlatformIsNotStarted) {
  // The declined entry is there to show that the list goes unread: with both regimes off, even
  // this processor counts as allowed.
  UserCentricsController& uc = Start({Consent("Facebook SDK", false)}, false, false);
  EXPECT_TRUE(uc.IsConsentSet());
  EXPECT_TRUE(uc.IsConsentAdsCustom());
  EXPECT_TRUE(uc.IsConsentFacebook());
  EXPECT_TRUE(uc.GetConsentByName("anything"));
  EXPECT_FALSE(uc.IsCPPAOptedOut()) << "the platform was never started";
  EXPECT_EQ(platform_->initialisations, 0);
}

TEST_F(UserCentricsControllerTest, ALaterUpdateRaisesTheChangeButNotTheFirstSetAgain) {
  int sets = 0, changes = 0;
  UserCentricsController* uc = UserCentricsController::instance();
  // Attached before the start, so that the first list is counted too. It raises both callbacks and
  // the later update raises just the change, which gives one set and two changes.
  uc->_onSet = [&] { ++sets; };
  uc->_onChanged = [&] { ++changes; };
  Start({Consent("AppLovin Max SDK", true)});
  // Asking here makes the controller compute and cache a true answer; without this call the last
  // check could not show that the cache is dropped.
  EXPECT_TRUE(uc->IsConsentAdsCustom());
  ASSERT_TRUE(platform_->updates) << "subscribed once the list was taken";
  platform_->updates({Consent("AppLovin Max SDK", false)});
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(uc->IsConsentAdsCustom()) << "the cached answer went with the old list";
}

TEST_F(UserCentricsControllerTest, AnswersBeforeAnyListAreFalse) {
  // A regime applies but the controller is not initialised, so the answers are false; with no
  // regime they would be true.
  ConsentRequirements::IsGdpr = true;
  UserCentricsController* uc = UserCentricsController::instance();
  EXPECT_FALSE(uc->IsConsentSet());
  EXPECT_FALSE(uc->IsConsentAdsCustom());
  EXPECT_FALSE(uc->IsConsentAmazon());
  EXPECT_FALSE(uc->GetConsentByName("Firebase"));
}

}  // namespace
