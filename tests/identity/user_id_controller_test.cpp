/*
 * Collects the advertising id, the app set id and the user id from scripted sources and checks
 * which value wins, what is saved, and how the values are joined into a query fragment. Each
 * controller made stands for one launch of the game, while the saved preferences carry over
 * between them. A test sets the script and the switches, makes a controller and steps frames until
 * collection is done. Tables of cases switch to a fresh preferences folder for every row.
 */
#include "identity/user_id_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "identity/simulated_identifier_sources.h"
#include "kit/kit_test.h"
#include "kit/prefs/player_prefs_manager.h"

namespace {

using identity::SimulatedIdentifiersScript;
using identity::UserIdController;

// A controller over simulated sources, with switches for what it waits on.
class UserIdControllerTest : public kit_test::KitTest {
 protected:
  // The switches are read through this fixture at the time of each call, so a test can flip one
  // after the controller is made. Calling this again replaces sources_, while earlier controllers
  // keep the sources they were given.
  std::unique_ptr<UserIdController> Make(SimulatedIdentifiersScript script) {
    sources_ = std::make_shared<identity::SimulatedIdentifierSources>(std::move(script));
    identity::UserIdEnvironment environment{
        [this] { return servicesReady_; }, [this] { return contentEnabled_; }, [this] { return adsAllowed_; },
        [this] { return consentParams_; }};
    return std::make_unique<UserIdController>(sources_, environment);
  }
  void Collect(UserIdController& controller) {
    controller.RetrieveAllIds();
    for (int frame = 0; frame < 600 && !controller.IsGettersDone(); ++frame) world_.Step();
    // A failed assertion leaves only this helper, so the calling test still runs on and may report
    // further failures.
    ASSERT_TRUE(controller.IsGettersDone());
  }

  std::shared_ptr<identity::SimulatedIdentifierSources> sources_;
  bool servicesReady_ = true;
  bool contentEnabled_ = true;
  bool adsAllowed_ = true;
  std::string consentParams_ = "&c_adv=true";
};

TEST_F(UserIdControllerTest, LinkUserIdIsSavedAndUsedWhenALaterLaunchHasNone) {
  // With the content reader off, the user id comes from the link or the install referrer.
  contentEnabled_ = false;
  SimulatedIdentifiersScript script;
  script.installationLink = "crumblix://open?user_id=abc&src=mail";
  script.installReferrer.value = "user_id=from-referrer";
  {
    // The inner scope destroys the first controller before the second is made, as a restart would.
    // Only the saved preferences pass from one to the other.
    auto controller = Make(script);
    Collect(*controller);
    EXPECT_EQ(controller->UserId(), "abc");
    EXPECT_EQ(PlayerPrefsManager::GetString("IntentRecieverSavedData"), "abc");
  }
  // The referrer still offers "from-referrer", so getting "abc" below shows that the saved id
  // comes before it.
  script.installationLink.clear();
  auto later = Make(script);
  Collect(*later);
  EXPECT_EQ(later->UserId(), "abc");
  // The id came from storage and not from a new link, so the reader stays marked to ask again.
  EXPECT_TRUE(later->intentReciever.isTryAgain);
}

TEST_F(UserIdControllerTest, UserIdSources) {
  struct Case {
    const char* name;
    bool contentEnabled;
    std::optional<std::string> content;
    std::string link;
    std::optional<std::string> referrer;
    std::string expected;
  };
  // The content reader, when enabled, decides alone, even if it fails. Otherwise the link is tried
  // first and then the referrer. The last link has no question mark, so its "user_id=abc" is not
  // taken as a parameter.
  const Case cases[] = {
      {"content reader wins, link and referrer not consulted", true, "partner-7", "x://o?user_id=link",
       "user_id=ref", "partner-7"},
      {"content reader failing leaves none, though a link has one", true, std::nullopt, "x://o?user_id=link",
       "user_id=ref", ""},
      {"link before referrer", false, "partner-7", "x://o?user_id=link", "user_id=ref", "link"},
      {"referrer without a link", false, "partner-7", "", "utm_source=x&user_id=ref", "ref"},
      {"link naming user_id without a query", false, std::nullopt, "x://user_id=abc", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // User ids are saved between launches, so without its own folder a case such as the failing
    // reader would find the id of the case before it.
    engine::PlayerPrefs::LoadFrom(data_.path() / c.name);
    contentEnabled_ = c.contentEnabled;
    SimulatedIdentifiersScript script;
    script.contentValue.value = c.content;
    script.installationLink = c.link;
    script.installReferrer.value = c.referrer;
    auto controller = Make(script);
    Collect(*controller);
    EXPECT_EQ(controller->UserId(), c.expected) << c.name;
  }
}

TEST_F(UserIdControllerTest, ContentReaderFailureFallsBackToTheCachedIdAndAsksAgain) {
  SimulatedIdentifiersScript script;
  script.contentValue.value = "partner-7";
  // The temporary controller lives until the end of this statement, long enough to collect and
  // save "partner-7" for the next one.
  Collect(*Make(script));
  script.contentValue.value.reset();
  auto controller = Make(script);
  Collect(*controller);
  EXPECT_EQ(controller->UserId(), "partner-7");
  EXPECT_TRUE(controller->contentReader.isTryAgain);
}

TEST_F(UserIdControllerTest, NothingIsAskedBeforeTheServicesAreReady) {
  servicesReady_ = false;
  auto controller = Make({});
  controller->RetrieveAllIds();
  for (int frame = 0; frame < 30; ++frame) world_.Step();
  EXPECT_FALSE(controller->gaidUserId.IsDone());
  EXPECT_FALSE(controller->IsGettersDone());
  servicesReady_ = true;
  // The request made earlier is still pending, so it goes ahead once the services are ready,
  // without a second call to RetrieveAllIds.
  for (int frame = 0; frame < 30 && !controller->IsGettersDone(); ++frame) world_.Step();
  EXPECT_TRUE(controller->IsAdvertisingIdentifierSet());
}

TEST_F(UserIdControllerTest, WaitingActionsRunInCallOrderWhenCollectionEnds) {
  SimulatedIdentifiersScript script;
  // The half-second delay keeps collection open while the first two actions are added, so they
  // really have to wait.
  script.gaid.delaySeconds = 0.5;
  auto controller = Make(script);
  controller->RetrieveAllIds();
  std::vector<int> ran;
  controller->ExecuteOnAdvertisingId([&] { ran.push_back(1); });
  controller->ExecuteOnAdvertisingId([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  for (int frame = 0; frame < 120 && ran.size() < 2; ++frame) world_.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  // Collection has ended by now, so this action runs before the call returns.
  controller->ExecuteOnAdvertisingId([&] { ran.push_back(3); });
  EXPECT_EQ(ran.back(), 3);
}

TEST_F(UserIdControllerTest, IdentifierFragment) {
  struct Case {
    const char* name;
    std::string gaid;
    bool adsAllowed;
    std::string consent;
    bool oldName, prefix, underscore;
    std::string expected;
  };
  const std::string gaid = "38400000-8cf0-11bd-b23e-10b96e40000d";
  // The three flags are oldName, prefix and underscore. The values true, true, false give
  // "&googleAdId=" with "userId", while false, true, true give "&gaid=" with "user_id". With
  // prefix false only the first ampersand is dropped.
  const Case cases[] = {
      {"old gaid name", gaid, true, "&c_adv=true", true, true, false,
       "&googleAdId=" + gaid + "&userId=u%2B1&idfv=set&c_adv=true"},
      {"underscore user id", gaid, true, "&c_adv=true", false, true, true,
       "&gaid=" + gaid + "&user_id=u%2B1&idfv=set&c_adv=true"},
      {"no leading ampersand", gaid, true, "", true, false, false,
       "googleAdId=" + gaid + "&userId=u%2B1&idfv=set"},
      {"zeroed advertising id left out", "0000-0000", true, "", false, true, true, "&user_id=u%2B1&idfv=set"},
      {"advertising id withheld without consent", gaid, false, "", false, true, true,
       "&user_id=u%2B1&idfv=set"},
  };
  for (const Case& c : cases) {
    engine::PlayerPrefs::LoadFrom(data_.path() / c.name);
    // Without permission the advertising id is left out even though the source supplies it; the
    // user id and idfv are still sent.
    adsAllowed_ = c.adsAllowed;
    consentParams_ = c.consent;
    SimulatedIdentifiersScript script;
    script.gaid.value = c.gaid;
    script.appSetId.value = "set";
    // The plus sign has to come out as %2B, because a plain plus in a query is commonly read as a
    // space.
    script.contentValue.value = "u+1";
    auto controller = Make(script);
    Collect(*controller);
    EXPECT_EQ(controller->GetIdentifiers(c.oldName, c.prefix, c.underscore), c.expected) << c.name;
  }
}

TEST_F(UserIdControllerTest, NoIdentifiersNoConsentGiveAnEmptyFragment) {
  adsAllowed_ = false;
  consentParams_ = "";
  SimulatedIdentifiersScript script;
  script.gaid.value.reset();
  script.appSetId.value.reset();
  auto controller = Make(script);
  Collect(*controller);
  // With no identifier and no consent text, nothing is left to join, not even a separator.
  EXPECT_EQ(controller->GetIdentifiers(false, false, false), "");
}

TEST_F(UserIdControllerTest, OutsideIdentifiersAreBounded) {
  SimulatedIdentifiersScript script;
  script.contentValue.value = std::string(5000, 'x');
  auto controller = Make(script);
  Collect(*controller);
  // An id that is too long is cut to the limit, not thrown away, so an outside source cannot make
  // the addresses grow without bound.
  EXPECT_EQ(controller->UserId().size(), identity::kMaxIdentifierLength);
}

}  // namespace
