// The older report format, the companion-app checks and the throttle's default.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "identity/app_install_checker.h"
#include "identity/score_sender_old.h"
#include "identity/score_sender_settings.h"
#include "identity/simulated_installed_apps.h"
#include "kit/kit_test.h"
#include "remote/remote_keys.h"

namespace {

class OldSenderTest : public kit_test::KitTest {
 protected:
  identity::ScoreSenderSetup SenderSetup() {
    identity::ScoreSenderSetup setup;
    // No test in this file needs an answer from this address: one only builds the text, the other
    // never gets as far as queueing a request.
    setup.reportEndpoint = "http://127.0.0.1:9/games/progress";
    // The identifiers stay empty because the older format takes them from the fragment callback;
    // the version and the time given here do not appear in the expected addresses either.
    setup.context = [] { return identity::ReportContext{"com.crumblix.game", "1.0.0", {}, 1767225600, ""}; };
    return setup;
  }
};

TEST_F(OldSenderTest, AddressHasIdentifiersThenTheReportAndTheRecordFlagLast) {
  identity::OldReportIdentifiers ids;
  // The fragment is already percent-encoded and starts with its own ampersand. It goes into the
  // address unchanged: %20 stays %20 and is not encoded a second time.
  ids.fragment = [] { return std::string("&gaid=g-1&user_id=partner%2042&c_adv=true"); };
  identity::ScoreSenderOld sender(SenderSetup(), ids);
  struct Case {
    identity::ScoreReport report;
    const char* query;
  };
  const std::string base =
      "http://127.0.0.1:9/games/progress?game_id=com.crumblix.game&gaid=g-1&user_id=partner%2042&c_adv=true";
  // A value that is not set is left out, except for the record flag, which is written as False.
  // The third case shows this: score 3, amount 4 and no flag give "&score=3&amount=4", then the
  // two custom entries in their given order, then "&is_new_record=False".
  for (const Case& c : {Case{{12, std::nullopt, true, {}}, "&score=12&is_new_record=True"},
                        Case{{std::nullopt, 5, false, {}}, "&amount=5&is_new_record=False"},
                        Case{{3, 4, std::nullopt, {{"type", "fb_login"}, {"k", "v"}}},
                             "&score=3&amount=4&type=fb_login&k=v&is_new_record=False"}})
    EXPECT_EQ(sender.ReportAddress(c.report), base + c.query);
}

TEST_F(OldSenderTest, BeforeTheAdvertisingIdIsKnownTheReportWaitsForTheIdentifiers) {
  // Actions are only collected here and never run, which freezes the sender at the point where it
  // waits for the identifiers.
  std::vector<std::function<void()>> waiting;
  identity::OldReportIdentifiers ids;
  ids.fragment = [] { return std::string(); };
  ids.isAdvertisingIdSet = [] { return false; };
  ids.executeOnIdsDone = [&](std::function<void()> action) { waiting.push_back(std::move(action)); };
  identity::ScoreSenderOld sender(SenderSetup(), ids);
  sender.Init();
  sender.SubmitScore(1, true);
  sender.SubmitScore(2, true);
  // Each submission hands over its own action, and nothing enters the request queue until such an
  // action runs.
  EXPECT_EQ(waiting.size(), 2u);
  EXPECT_EQ(sender.queuedRequests(), 0u);
}

TEST_F(OldSenderTest, CompanionAppIsInstalledOnlyWhenTheDeviceHasIt) {
  std::vector<std::string> problems;
  auto apps = std::make_shared<identity::SimulatedInstalledApps>(
      nlohmann::json{{"packages", {"com.tallyrun.app", "com.other.app"}}, {"launchFails", {"com.other.app"}}},
      &problems);
  ASSERT_TRUE(problems.empty());
  // The checker keeps the app list in static state, which outlives this test, so the list has to
  // be taken out again at the end.
  identity::AppInstallChecker::SetInstalledApps(apps);
  EXPECT_TRUE(identity::AppInstallChecker::CheckAppInstallation("com.tallyrun.app"));
  EXPECT_FALSE(identity::AppInstallChecker::CheckAppInstallation("com.missing.app"));
  EXPECT_TRUE(identity::AppInstallChecker::Launch("com.tallyrun.app", false));
  EXPECT_FALSE(identity::AppInstallChecker::Launch("com.other.app", false));  // there, but does not start
  EXPECT_FALSE(identity::AppInstallChecker::Launch("com.missing.app", false));
  EXPECT_EQ(identity::AppInstallChecker::StoreUrl("com.missing.app"),
            "https://play.google.com/store/apps/details?id=com.missing.app");
  // An ampersand or equals sign in a package name is escaped, so it cannot add a parameter to the
  // store address.
  EXPECT_EQ(identity::AppInstallChecker::StoreUrl("a&b=c"),
            "https://play.google.com/store/apps/details?id=a%26b%3Dc");
  // Clears the shared state for later tests and also shows that with no list set an app counts as
  // not installed.
  identity::AppInstallChecker::SetInstalledApps(nullptr);
  EXPECT_FALSE(identity::AppInstallChecker::CheckAppInstallation("com.tallyrun.app"));
}

TEST_F(OldSenderTest, InstalledAppsSectionMistakesAreNamed) {
  std::vector<std::string> problems;
  identity::SimulatedInstalledApps apps(
      nlohmann::json{{"packages", "com.tallyrun.app"}, {"launchFails", {5, ""}}}, &problems);
  // One problem for packages being a text instead of a list, and one for each bad launchFails
  // entry: the number 5 and the empty text.
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_FALSE(apps.HasLaunchIntent("com.tallyrun.app"));
}

TEST(ScoreSenderSettingsDefaults, TheRemoteThrottleDefaultsToTheSettingsValue) {
  // The default is written in two places, the remote keys and the settings struct. This keeps them
  // equal, so changing one without the other fails here.
  EXPECT_EQ(RemoteKeys::Default<float>("score_submit_throttle_time"),
            identity::ScoreSenderSettings::Values{}.throttleTime);
  EXPECT_EQ(identity::ScoreSenderSettings::Values{}.throttleTime, 1.0f);
  EXPECT_EQ(identity::ScoreSenderSettings::Values{}._cooldown, 10.0f);
}

}  // namespace
