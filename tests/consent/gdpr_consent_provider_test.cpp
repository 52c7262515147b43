// The in-house provider: asking, the saved answer with its one-time repair, damaged saves, the
// do-not-sell switch, the statistics event and the dialog's partner links.
#include "consent/gdpr_consent_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/consent_requirements.h"
#include "consent/gdpr_panel.h"
#include "consent/user_consent_panel_holder.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "engine/world.h"
#include "support/scratch_folder.h"

namespace {

using engine::PlayerPrefs;
using NimboUserConsent::GDPRConsentProvider;
using NimboUserConsent::GdprData;

// Records what the provider shows; the test answers in the player's place.
class RecordingPanels : public NimboUserConsent::ConsentPanels {
 public:
  // The provider passes its callbacks in when it opens a dialog, and they are kept here so that a
  // test can call them later as the player's answer. Until a dialog has been shown they are empty.
  int gdprShown = 0;
  OnConsent onConsent;
  OnDoNotSell onDoNotSell;
  void ShowGdprPanel(const GdprData&, OnConsent consent, OnPage) override {
    ++gdprShown;
    onConsent = std::move(consent);
  }
  void ShowCppaPanel(bool, OnDoNotSell onChange) override { onDoNotSell = std::move(onChange); }
};

// Keeps each event as one object with its name and parameters. The ordered JSON type compares
// objects key by key in sequence, so an expected parameter list has to be written in the order the
// provider sends it.
class RecordingAnalytics : public NimboUserConsent::AnalyticsEventsAdapter {
 public:
  std::vector<nlohmann::ordered_json> events;
  void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) override {
    events.push_back({{"name", name}, {"parameters", parameters}});
  }
};

class GdprProviderTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the scratch folder already exists when the
  // preferences are pointed at it.
  GdprProviderTest() { PlayerPrefs::LoadFrom(data_.path()); }
  ~GdprProviderTest() override {
    // These two are static and outlive the fixture; without the reset the next test would start
    // with this one's region answer and page.
    NimboUserConsent::ConsentRequirements::IsGdpr.reset();
    GDPRConsentProvider::_page = 0;
  }

  // Builds a new provider over the same panels, analytics and preferences. Calling it twice in a
  // test stands for a restart: what the second provider knows about an earlier answer has to come
  // from storage. The change callback captures the fixture, so a provider must not outlive the
  // test.
  std::unique_ptr<GDPRConsentProvider> Provider() {
    auto provider = std::make_unique<GDPRConsentProvider>(panels_, analytics_);
    provider->AddOnConsentChanged([this] { ++changes_; });
    return provider;
  }

  // Declared first and so destroyed last, after the world and the two recorders.
  crumblix_test::ScratchFolder data_;
  engine::World world_;
  std::shared_ptr<RecordingPanels> panels_ = std::make_shared<RecordingPanels>();
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  int changes_ = 0;
};

TEST_F(GdprProviderTest, WithoutGdprEverythingIsAllowedAndNothingIsStored) {
  auto provider = Provider();
  provider->AskGdprConsent(false);
  EXPECT_TRUE(provider->IsConsentSet());
  EXPECT_TRUE(provider->IsConsentAds());
  EXPECT_TRUE(provider->IsConsentAnalytics());
  EXPECT_TRUE(PlayerPrefs::All().empty());
  EXPECT_EQ(panels_->gdprShown, 0);
}

TEST_F(GdprProviderTest, TheSavedAnswerIsTakenAgainAndItsEventSentOnlyWithAnalyticsConsent) {
  struct Case {
    bool ads, analytics;
  };
  for (Case c : {Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.ads) + std::to_string(c.analytics));
    PlayerPrefs::DeleteAll();
    analytics_->events.clear();
    // Marks the one-time repair as already done, so that it cannot interfere with the answers
    // saved below.
    PlayerPrefs::SetInt(GDPRConsentProvider::kRepairedKey, 1);
    auto first = Provider();
    EXPECT_FALSE(first->IsConsentSet());
    first->OnRecieveConsentFromPanel(c.ads, c.analytics);  // the dialog's answer
    auto second = Provider();
    second->AskGdprConsent(true);
    EXPECT_TRUE(second->IsConsentSet());
    EXPECT_EQ(second->IsConsentAds(), c.ads);
    EXPECT_EQ(second->IsConsentAnalytics(), c.analytics);
    // With analytics consent there are two events: one when the first provider receives the
    // answer, one when the second takes it from storage. A refusal of analytics gives none,
    // whatever the ads answer.
    EXPECT_EQ(analytics_->events.size(), c.analytics ? 2u : 0u);
  }
}

TEST_F(GdprProviderTest, TheStatisticsEventCarriesThePageAndBothAnswers) {
  PlayerPrefs::SetInt(GDPRConsentProvider::kRepairedKey, 1);
  auto provider = Provider();
  // The page index counts from zero and the event from one, so index 1 is reported as page 2. The
  // answers travel as the words "True" and "False", not as JSON booleans.
  provider->SetPageIndex(1);
  provider->OnRecieveConsentFromPanel(false, true);
  ASSERT_EQ(analytics_->events.size(), 1u);
  EXPECT_EQ(analytics_->events[0]["name"], "gdpr_user_consent_stats");
  EXPECT_EQ(analytics_->events[0]["parameters"],
            (nlohmann::ordered_json{
                {"pageViewed", 2}, {"advertisingConsent", "False"}, {"analyticsConsent", "True"}}));
}

TEST_F(GdprProviderTest, AnOldAdsOnlySaveIsAskedAgainOnce) {
  // Ads allowed, analytics refused and no repair marker: the combination the repair discards. It
  // clears the saved state and writes the marker as 1.
  PlayerPrefs::SetInt(GDPRConsentProvider::kConsentSavedKey, 1);
  PlayerPrefs::SetInt(GDPRConsentProvider::kAdsKey, 1);
  PlayerPrefs::SetInt(GDPRConsentProvider::kAnalyticsKey, 0);
  auto provider = Provider();
  provider->FixOldVer();
  EXPECT_FALSE(GDPRConsentProvider::isGDPRSaved());
  EXPECT_EQ(PlayerPrefs::GetInt(GDPRConsentProvider::kRepairedKey), 1);
  // The stored values now match the discarded ones again; the marker alone makes the second repair
  // leave them in place.
  provider->OnRecieveConsentFromPanel(true, false);  // the same answer, given again
  provider->FixOldVer();
  EXPECT_TRUE(GDPRConsentProvider::isGDPRSaved()) << "the repair runs only once";
}

TEST_F(GdprProviderTest, ADamagedSaveCountsAsNoAnswer) {
  struct Case {
    const char* name;
    int32_t saved, ads, analytics;
  };
  for (const Case& c : {Case{"saved flag out of range", 7, 1, 1}, Case{"ads answer out of range", 1, 2, 1},
                        Case{"analytics answer negative", 1, 1, -1}}) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    // With the marker set, the repair cannot be what rejects these saves; the values themselves
    // must be. Each case has a single value other than 0 or 1: 7, 2 or -1.
    PlayerPrefs::SetInt(GDPRConsentProvider::kRepairedKey, 1);
    PlayerPrefs::SetInt(GDPRConsentProvider::kConsentSavedKey, c.saved);
    PlayerPrefs::SetInt(GDPRConsentProvider::kAdsKey, c.ads);
    PlayerPrefs::SetInt(GDPRConsentProvider::kAnalyticsKey, c.analytics);
    panels_->gdprShown = 0;
    auto provider = Provider();
    provider->AskGdprConsent(true);
    EXPECT_FALSE(provider->IsConsentSet()) << "never taken as consent given";
  }
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt(GDPRConsentProvider::kConsentSavedKey, 1);
  // The other two values are valid, so the text under an integer key is the one reason for the
  // refusal.
  PlayerPrefs::SetString(GDPRConsentProvider::kAdsKey, "yes");
  PlayerPrefs::SetInt(GDPRConsentProvider::kAnalyticsKey, 1);
  EXPECT_FALSE(GDPRConsentProvider::isGDPRSaved()) << "an answer stored as text";
}

TEST_F(GdprProviderTest, TheDoNotSellSwitchRaisesAChangeOnlyWhenItChangesAndIsKept) {
  auto provider = Provider();
  provider->OnClickCPPAButton();
  ASSERT_TRUE(panels_->onDoNotSell);
  // False is already in force, so nothing is raised. The calls false, true, true leave the counter
  // at 0, 1 and 1.
  panels_->onDoNotSell(false);
  EXPECT_EQ(changes_, 0);
  panels_->onDoNotSell(true);
  EXPECT_EQ(changes_, 1);
  panels_->onDoNotSell(true);
  EXPECT_EQ(changes_, 1);
  // A newly built provider reports the opt-out, so it does not live in the first provider's object
  // alone.
  EXPECT_TRUE(Provider()->IsCPPAOptedOut());
}

TEST_F(GdprProviderTest, TheDialogShowsEachLinkOncePerShowingAndATrailingLineFeedAsAnEmptyLine) {
  // Four lines are expected from this text: the carriage return is dropped from the first, and the
  // line feed at the end opens an empty fourth.
  GdprData texts{{{"main_text", "Hello"}, {"links_to_partners", "Links:\r\nhttps://a.example\nThanks\n"}}};
  std::vector<std::string> shown;
  for (int showing = 0; showing < 2; ++showing) {
    NimboUserConsent::GDPRPanel* panel = NimboUserConsent::UserConsentPanelHolder::BuildGdprPanel();
    panel->ShowPanel(texts, [](bool, bool) {});
    // The list is emptied per showing, so the final comparison sees the second one. Lines left
    // over from the first showing would make it longer than four.
    shown.clear();
    for (engine::Transform* child : panel->_rectTransformParent->transform().children()) {
      auto* line = child->gameObject()->GetComponent<NimboUserConsent::GdprLinkButton>();
      ASSERT_NE(line, nullptr);
      shown.push_back(line->t->text + (line->isLink ? " [link]" : ""));
    }
    world_.Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Links:", "https://a.example [link]", "Thanks", ""}));
}

}  // namespace
