/*
 * Runs the ads manager against a simulated mediation service and checks what callers of rewarded
 * and interstitial ads hear back, when loading or showing is refused, how the show and reward
 * counters behave and which paid impressions reach analytics. A test takes a manager from the
 * fixture, often with a script that fixes load and show outcomes, requests ads and then steps game
 * time so that the answers can arrive. Callbacks write into local variables of the test, which are
 * compared at the end. Tests that loop over cases end the manager before the next case begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads_test.h"
#include "consent/partner_adapters.h"
#include "engine/player_prefs.h"
#include "kit/service_trace.h"

namespace {

using AdNetworks::LoadStatus;
using AdNetworks::SimulatedAdsScript;

class AdUnitsTest : public ads_test::AdsTest {
 protected:
  // The answers a rewarded request got, each with whether it came on the main thread.
  struct Answers {
    // Holds one entry per call in order, so comparing the whole vector catches a missing, a wrong
    // and a doubled answer alike.
    std::vector<bool> results;
    int errors = 0;
    bool offMainThread = false;
  };

  // The returned callback refers to the caller's answers, which must outlive the request. The
  // thread that calls Record counts as the main one, so call it from the test body.
  std::function<void(bool)> Record(Answers& answers) {
    const std::thread::id main = std::this_thread::get_id();
    return [&answers, main](bool rewarded) {
      answers.results.push_back(rewarded);
      if (std::this_thread::get_id() != main) answers.offMainThread = true;
    };
  }
};

TEST_F(AdUnitsTest, DefaultUnitsLoadAfterInitialisation) {
  AdNetworksManager& manager = StartLoaded();
  EXPECT_TRUE(manager.IsInitialized);
  EXPECT_TRUE(manager.RewardedVideoLoaded(""));
  EXPECT_TRUE(manager.IsInterstitialLoaded(""));
  EXPECT_TRUE(manager.RewardedVideoLoaded("midgame")) << "an unknown name is the default unit";
}

// The simulated service calls back from its own thread; every answer reaches the caller once,
// on the main thread.
TEST_F(AdUnitsTest, RewardedOutcomesReachTheCallerOnceOnTheMainThread) {
  struct Case {
    const char* name;
    SimulatedAdsScript::Show outcome;
    bool withErrorCallback;
    std::vector<bool> results;
    int errors;
  };
  // A failed display goes to the error callback when there is one, and the result callback then
  // stays silent; without one the result callback hears false. Either way a row expects exactly
  // one answer in total.
  const std::vector<Case> cases = {
      {"watched to the end", SimulatedAdsScript::Show::Watched, false, {true}, 0},
      {"closed early", SimulatedAdsScript::Show::Closed, false, {false}, 0},
      {"display failed, error callback set", SimulatedAdsScript::Show::DisplayFailed, true, {}, 1},
      {"display failed, no error callback", SimulatedAdsScript::Show::DisplayFailed, false, {false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedAdsScript script;
    script.rewarded.shows = {c.outcome};
    AdNetworksManager& manager = StartLoaded(script);
    Answers answers;
    // Left empty, this is how a caller without an error callback looks to the manager.
    std::function<void()> onError;
    if (c.withErrorCallback) onError = [&answers] { ++answers.errors; };
    manager.ShowRewardedVideo(Record(answers), "", true, "", onError);
    StepSeconds(8);
    EXPECT_EQ(answers.results, c.results);
    EXPECT_EQ(answers.errors, c.errors);
    EXPECT_FALSE(answers.offMainThread);
    // Ended while answers is still in scope, because the callbacks refer to it, and so that the
    // next case gets a manager built on its own script.
    StopManager();
  }
}

// Start alone does not initialise the service, so no video can be shown; the caller must still
// hear false rather than wait for ever.
TEST_F(AdUnitsTest, ARewardedRequestAnsweredByTheNotReadyMessageHearsFalseOnce) {
  AdNetworksManager& manager = Start();
  Answers answers;
  manager.ShowRewardedVideo(Record(answers));  // not initialised yet
  StepSeconds(3);
  EXPECT_EQ(answers.results, std::vector<bool>{false});
}

// The allow check counts at show time as well as at load time: the unit loads while allowed is
// true, and the later refusal turns a ready video into the answer false.
TEST_F(AdUnitsTest, RewardedNotAllowedAfterLoadingAnswersFalse) {
  bool allowed = true;
  AdNetworksManager& manager = Start();
  manager.AddAdsAllowChecker([&allowed] { return allowed; });
  manager.Initialize(true);
  StepSeconds(4);
  ASSERT_TRUE(manager.RewardedVideoLoaded(""));
  allowed = false;
  Answers answers;
  manager.ShowRewardedVideo(Record(answers));
  StepSeconds(8);
  EXPECT_EQ(answers.results, std::vector<bool>{false});
}

TEST_F(AdUnitsTest, AllAllowChecksMustPass) {
  AdNetworksManager& manager = Start();
  // The refusing check is added first on purpose: a manager that kept just the last check's answer
  // would pass with the order reversed.
  manager.AddAdsAllowChecker([] { return false; });
  manager.AddAdsAllowChecker([] { return true; });
  EXPECT_FALSE(manager.IsAdsAllowed()) << "a later check does not overrule an earlier refusal";
  manager.Initialize(true);
  // Longer than the 4 s in which StartLoaded expects its units to load, so an empty unit here
  // means refusal and not a slow load.
  StepSeconds(6);
  EXPECT_FALSE(manager.RewardedVideoLoaded("")) << "no unit loads while a check refuses";
}

// If the unit cleared its stored callback after calling it, the request made inside the call would
// lose its own callback and heard would end with one entry.
TEST_F(AdUnitsTest, ACallbackThatAsksForTheNextVideoKeepsItsNewCallback) {
  SimulatedAdsScript script;
  script.rewarded.shows = {SimulatedAdsScript::Show::Watched, SimulatedAdsScript::Show::Watched};
  AdNetworksManager& manager = StartLoaded(script);
  std::vector<std::string> heard;
  manager.ShowRewardedVideo([&](bool first) {
    heard.push_back(first ? "first rewarded" : "first not rewarded");
    // Asked from inside the answer: the unit is closing and reloads, so this one waits.
    AdNetworks::RewardedAdUnit* unit = manager.GetRewardedVideo("");
    unit->Show([&](bool second) { heard.push_back(second ? "second rewarded" : "second not rewarded"); },
               true);
  });
  // Long enough for both videos and the reload between them.
  StepSeconds(20);
  EXPECT_EQ(heard, (std::vector<std::string>{"first rewarded", "second rewarded"}));
}

TEST_F(AdUnitsTest, ForcedShowThatNeverLoadsAnswersOnce) {
  SimulatedAdsScript script;
  script.loadSeconds = 0.5;
  // Many failures are queued for each kind, so that retries fail too and the waiting requests have
  // to end by giving up.
  for (int i = 0; i < 40; ++i) {
    script.rewarded.loads.push_back(SimulatedAdsScript::Load::Failed);
    script.interstitial.loads.push_back(SimulatedAdsScript::Load::Failed);
  }
  AdNetworksManager& manager = StartLoaded(script);
  Answers answers;
  manager.GetRewardedVideo("")->Show(Record(answers), true);
  int closed = 0;
  manager.ShowInterstitial([&closed] { ++closed; }, "", true, true);
  StepSeconds(100);
  EXPECT_EQ(answers.results, std::vector<bool>{false});
  EXPECT_EQ(closed, 1) << "a forced interstitial that never loads gets its close callback once";
}

TEST_F(AdUnitsTest, ForcedShowWaitsForTheLoadAndShowsOnce) {
  SimulatedAdsScript script;
  // With a 3 s load, the unit is still loading at 1.5 s, so both requests below arrive in the
  // middle of the load.
  script.loadSeconds = 3;
  AdNetworksManager& manager = Start(script);
  manager.Initialize(true);
  StepSeconds(1.5);
  AdNetworks::RewardedAdUnit* unit = manager.GetRewardedVideo("");
  ASSERT_EQ(unit->loadStatus(), LoadStatus::loading);
  Answers answers;
  unit->Show(Record(answers), true);
  unit->Show(Record(answers), true);  // skipped: the first one waits
  StepSeconds(15);
  // Both requests write to the same answers, so a single true shows that the second was neither
  // answered nor queued behind the first.
  EXPECT_EQ(answers.results, std::vector<bool>{true});
}

// A refusal by the intervals is silent, unlike a forced interstitial that fails to load, which
// does call back. Code that must go on after an ad can't rely on the close callback alone.
TEST_F(AdUnitsTest, IntervalsThatRefuseNeverCallTheCloseCallback) {
  AdNetworksManager& manager = StartLoaded();
  int closed = 0;
  manager.ShowInterstitial([&closed] { ++closed; }, "");  // 4 s after start: the first delay is 60 s
  StepSeconds(10);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(manager.GetInterstitial("")->counterShow, 0);
}

TEST_F(AdUnitsTest, UnitsWithoutAnyIdentifierAnswerNotLoadedAndNeverLoop) {
  AdsCollaborators collaborators;
  // Cleared before Start, because the settings reach the manager with the collaborators.
  collaborators.settings.settingsDefault._rewardedVideoUnits._adUnit->identifierAndroid.clear();
  AdNetworksManager& manager = Start({}, collaborators);
  manager.Initialize(true);
  StepSeconds(4);
  EXPECT_FALSE(manager.RewardedVideoLoaded(""));
  Answers answers;
  // Even a forced request must end here: it hears false within 2 s instead of waiting for a load
  // that cannot come.
  manager.GetRewardedVideo("")->Show(Record(answers), true);
  StepSeconds(2);
  EXPECT_EQ(answers.results, std::vector<bool>{false});
}

// The keys are spelled out rather than taken from the unit, so renaming one fails the test; totals
// stored under the old name would no longer be found.
TEST_F(AdUnitsTest, CountersAreStoredUnderTheUnitsKeys) {
  AdNetworksManager& manager = StartLoaded();
  Answers answers;
  manager.ShowRewardedVideo(Record(answers));
  StepSeconds(8);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__show"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__rew"), 1);
  EXPECT_EQ(manager.GetRewardedVideo("")->counterShowTotal(), 1);
}

// A reset keeps the ad on screen counted once; the per-session reset leaves the stored totals.
TEST_F(AdUnitsTest, CountersResetKeepsTheAdOnScreenCounted) {
  AdNetworksManager& manager = StartLoaded();
  AdNetworks::RewardedAdUnit* unit = manager.GetRewardedVideo("");
  Answers answers;
  manager.ShowRewardedVideo(Record(answers));
  StepSeconds(8);
  manager.ShowRewardedVideo(Record(answers));
  StepSeconds(1);
  ASSERT_EQ(unit->loadStatus(), LoadStatus::showing);
  // The first video has ended and the second has been up for about a second; a show counts when
  // the ad appears, not when it closes.
  ASSERT_EQ(unit->counterShow, 2);

  // With false only the session counters change: shows go from 2 to 1 for the video on screen,
  // rewards to 0.
  unit->CountersReset(false);
  EXPECT_EQ(unit->counterShow, 1) << "the video on screen";
  EXPECT_EQ(unit->counterReward, 0);
  EXPECT_EQ(unit->counterShowTotal(), 2) << "the stored totals stay";
  EXPECT_EQ(unit->counterRewardTotal(), 2) << "counted when displayed";

  // With true the stored totals follow the same rule: shows go from 2 to 1, while rewards go from
  // 2 to 0 even though the video on screen had been counted.
  unit->CountersReset(true);
  EXPECT_EQ(unit->counterShowTotal(), 1);
  EXPECT_EQ(unit->counterRewardTotal(), 0);
  EXPECT_EQ(unit->counterClickTotal(), 0);

  // Once the video has closed there is nothing left to keep, so both resets reach zero. The
  // answers checked last show that resetting during a video does not cost the caller its reward.
  StepSeconds(8);
  ASSERT_NE(unit->loadStatus(), LoadStatus::showing);
  unit->CountersReset(false);
  unit->CountersReset(true);
  EXPECT_EQ(unit->counterShow, 0);
  EXPECT_EQ(unit->counterShowTotal(), 0);
  EXPECT_EQ(answers.results, (std::vector<bool>{true, true}));
}

TEST_F(AdUnitsTest, PlayerFlagOffRefusesInterstitialsButNotRewarded) {
  AdNetworksManager& manager = StartLoaded();
  manager.SetAdsEnabled(false);
  // Past the first delay of 60 s, so the refusal comes from the flag and not from the intervals.
  StepTo(70);
  int closed = 0;
  manager.ShowInterstitial([&closed] { ++closed; }, "");
  Answers answers;
  manager.ShowRewardedVideo(Record(answers));
  StepSeconds(10);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(answers.results, std::vector<bool>{true});
}

TEST_F(AdUnitsTest, TheServiceStartsOnlyOnceConsentIsSet) {
  bool consentSet = false;
  AdsCollaborators collaborators;
  collaborators.isConsentSet = [&consentSet] { return consentSet; };
  AdNetworksManager& manager = Start({}, collaborators);
  manager.Initialize(true);
  StepSeconds(5);
  EXPECT_FALSE(service_->IsInitialized());
  // Initialize is not called again: the waiting manager notices the change by itself within a
  // second.
  consentSet = true;
  StepSeconds(1);
  EXPECT_TRUE(service_->IsInitialized());
  EXPECT_TRUE(service_->hasUserConsent());
}

}  // namespace

namespace {

// Keeps every event name but only the last event's parameters, which is enough because the test
// expects at most one event per run.
class CountingAnalytics : public NimboUserConsent::AnalyticsEventsAdapter {
 public:
  void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) override {
    names.push_back(name);
    last = parameters;
  }
  std::vector<std::string> names;
  nlohmann::ordered_json last;
};

TEST_F(AdUnitsTest, PaidImpressionsReachAnalyticsOnlyWithAnalyticsConsent) {
  for (bool consent : {false, true}) {
    SCOPED_TRACE(consent ? "with analytics consent" : "without");
    auto analytics = std::make_shared<CountingAnalytics>();
    AdsCollaborators collaborators;
    collaborators.analytics = analytics;
    collaborators.isConsentAnalytics = [consent] { return consent; };
    AdNetworksManager& manager = StartLoaded({}, collaborators);
    // A null callback is accepted, and the impression is reported whether or not the caller
    // listens.
    manager.ShowRewardedVideo(nullptr);
    StepSeconds(8);
    EXPECT_EQ(analytics->names.size(), consent ? 1u : 0u);
    if (consent) {
      EXPECT_EQ(analytics->names[0], "ad_impression");
      EXPECT_EQ(analytics->last["ad_platform"], "MaxAds");
      EXPECT_EQ(analytics->last["ad_format"], "REWARDED");
      // Fixes the number of fields, so an added or dropped one is noticed although only two are
      // compared by value.
      EXPECT_EQ(analytics->last.size(), 11u);
    }
    StopManager();
  }
}

}  // namespace
