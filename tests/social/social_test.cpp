/*
 * Tests the social login, profile picture and sharing code with a fake SDK and a fake picture
 * download. Both fakes answer before the call returns, so a login started through the map part or
 * the button is finished on the next line and its traces can be checked at once: events,
 * preferences, the stored picture file and the log. Outcomes are queued beforehand in the SDK's
 * logins and the fixture's pictures. Tests that log in or share call Controller() first, because
 * it hands the fakes to the controller.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/partner_sdks.h"
#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/runtime_pictures.h"
#include "engine/world.h"
#include "progress/shop/shop_manager.h"
#include "social/fb_share.h"
#include "social/fbmanager.h"
#include "social/m_facebook_controller.h"
#include "social/profile_picture.h"
#include "social/ps_facebook_login_button.h"
#include "support/resources_environment.h"
#include "support/scratch_folder.h"

namespace {

using AdNetworks::SocialLoginResult;
using social::MFacebookController;
using social::ProfilePicture;

// Stands in for a picture decoder: bytes starting with "PIC" are a picture.
std::optional<engine::PictureSize> FakeDecode(std::string_view bytes) {
  // Anything else, such as "<html>" or "broken", counts as unreadable, which lets a test make a
  // bad picture from plain text.
  if (!bytes.starts_with("PIC")) return std::nullopt;
  return engine::PictureSize{100, 100};
}

// A social SDK whose logins answer at once with the outcomes queued in `logins`.
class FakeSocialSdk : public AdNetworks::SocialSdk {
 public:
  std::deque<SocialLoginResult> logins;
  std::vector<std::vector<std::string>> permissionsAsked;
  std::vector<AdNetworks::SocialShareLink> shared;
  int activations = 0;

  // The flag is set before the callback, so code run from onDone already finds the SDK
  // initialized.
  void Init(std::function<void()> onDone) override {
    initialized = true;
    if (onDone) onDone();
  }
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { ++activations; }
  void SetAutoLogAppEventsEnabled(bool) override {}
  void SetAdvertiserIdCollectionEnabled(bool) override {}
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override {
    permissionsAsked.push_back(permissions);
    // With nothing queued the answer is an empty result, with no token and no cancellation set by
    // the fake.
    SocialLoginResult result = logins.empty() ? SocialLoginResult{} : logins.front();
    if (!logins.empty()) logins.pop_front();
    // Set before done runs, so the callback sees the user as logged in. Only a token sets it, and
    // nothing here clears it: a later cancelled login leaves it true.
    if (result.accessToken) loggedIn = true;
    done(result);
  }
  bool IsLoggedIn() const override { return loggedIn; }
  void ShareLink(const AdNetworks::SocialShareLink& link, ShareDone done) override {
    shared.push_back(link);
    // Answers with an empty result at once, so the share callback has run by the time ShareLink
    // returns.
    done({});
  }

  bool initialized = false;
  bool loggedIn = false;
};

// The token text is fixed so that a test can search the log for it.
SocialLoginResult Token(const std::string& userId) {
  SocialLoginResult result;
  result.accessToken = AdNetworks::SocialAccessToken{userId, "secret-token"};
  return result;
}

// Carries no access token, so the fake SDK does not become logged in by it.
SocialLoginResult Cancelled() {
  SocialLoginResult result;
  result.cancelled = true;
  return result;
}

// Gives each test its own data folder, preferences, world and fakes. The picture decoder and data
// folder path are global, so the constructor sets them and the destructor puts them back to empty.
// The folder is declared before the world and therefore outlives it when the members are
// destroyed.
class SocialTest : public ::testing::Test {
 protected:
  SocialTest() {
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::DataFolder::SetPath(data_.path());
    engine::SetPictureDecoder(FakeDecode);
  }
  ~SocialTest() override {
    engine::SetPictureDecoder({});
    engine::DataFolder::SetPath({});
  }

  // The controller with the fake SDK; each picture fetch answers the next of `pictures`.
  MFacebookController& Controller() {
    // The download notes each request as "user@size", for example "7@100", and removes its answer
    // from the queue before calling done. An empty queue answers as a failed download.
    MFacebookController::SetCollaborators(sdk_, [this](const std::string& userId, int size,
                                                       std::function<void(std::optional<std::string>)> done) {
      fetched_.push_back(userId + "@" + std::to_string(size));
      std::optional<std::string> answer = pictures_.empty() ? std::nullopt : pictures_.front();
      if (!pictures_.empty()) pictures_.pop_front();
      done(answer);
    });
    return *MFacebookController::instance();
  }

  // Preferences and the picture file must be in place before this call, since the step runs Start.
  social::fbmanager& MapPart() {
    auto* map = engine::GameObject::Create("Social")->AddComponent<social::fbmanager>();
    world_.Step();  // its Start
    return *map;
  }

  // Reads the file from disk, so the checks do not rest on what the controller or the map holds in
  // memory.
  std::optional<std::string> Stored() const {
    return engine::files::ReadFile(data_ / ProfilePicture::kFileName);
  }

  crumblix_test::ScratchFolder data_;
  engine::LogCapture log_;
  engine::World world_;
  // Shared with the controller, so a test can queue logins and read the recorded calls after
  // handing it over.
  std::shared_ptr<FakeSocialSdk> sdk_ = std::make_shared<FakeSocialSdk>();
  std::deque<std::optional<std::string>> pictures_;
  std::vector<std::string> fetched_;
};

TEST(ProfilePictureAddress, KeepsTheUserIdOneEncodedPathSegment) {
  struct Case {
    const char* host;
    const char* userId;
    const char* address;
  };
  // A slash at the end of the host must not be doubled. In "a/b c?d" the slash, space and question
  // mark become %2F, %20 and %3F, so the id cannot start a new segment or a query. The dots of
  // ".." are encoded too, while the characters of "user_1-x~" stay as they are.
  const Case cases[] = {
      {"https://graph.example", "100001", "https://graph.example/100001/picture?width=100&height=100"},
      {"https://graph.example/", "100001", "https://graph.example/100001/picture?width=100&height=100"},
      {"http://127.0.0.1:8080", "a/b c?d",
       "http://127.0.0.1:8080/a%2Fb%20c%3Fd/picture?width=100&height=100"},
      {"http://127.0.0.1:8080", "..", "http://127.0.0.1:8080/%2E%2E/picture?width=100&height=100"},
      {"http://h", "user_1-x~", "http://h/user_1-x~/picture?width=100&height=100"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProfilePicture::GraphAddress(c.host, c.userId, 100), c.address) << c.userId;
}

TEST(FBShareTest, BragLinkNamesTheStarsAndTheLevel) {
  // Stars come first and the level second; different numbers make a swap show in the text.
  AdNetworks::SocialShareLink link = social::FBShare::BragLink(3, 12);
  EXPECT_TRUE(link.contentAddress.ends_with("/sharing/share.php"));
  EXPECT_EQ(link.title, "Checkout my score!");
  EXPECT_EQ(
      link.description,
      "I am on a roll! I earned 3 stars when completing level 12 in Crumblix! Play for free and see how you "
      "measure up!");
  // No picture is attached to the link, so its address stays empty.
  EXPECT_TRUE(link.pictureAddress.empty());
}

// What one shop login leaves behind, by the SDK's answer and the picture download's.
TEST_F(SocialTest, ShopLoginStoresOnlyAWholePicture) {
  struct Case {
    const char* name;
    std::optional<SocialLoginResult> login;  // none: cancelled
    std::optional<std::string> picture;      // the download's body; none: it failed
    bool succeeds;
    const char* stored;  // the file afterwards ("PIC old" was there before)
  };
  // The login and the picture are judged apart: a failed or unreadable download still counts as a
  // successful login but leaves "PIC old" in place. The last row offers a good picture that must
  // not be stored, because the login was cancelled.
  const Case cases[] = {
      {"whole picture", Token("7"), "PIC new", true, "PIC new"},
      {"download failed", Token("7"), std::nullopt, true, "PIC old"},
      {"cut-off or foreign body", Token("7"), "<html>", true, "PIC old"},
      {"login cancelled", std::nullopt, "PIC new", false, "PIC old"},
  };
  MFacebookController& controller = Controller();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller is shared by all rows, so preferences, logged-in user and picture file are
    // set back each time. This is also why the login count is expected to be 1 after each success
    // rather than growing.
    engine::PlayerPrefs::DeleteAll();
    controller.loggedUser.reset();
    ASSERT_TRUE(engine::files::WriteFileAtomically(data_ / ProfilePicture::kFileName, "PIC old"));
    // Marks the device as logged in before the map part starts, and the map is then expected to
    // show the stored "PIC old".
    engine::PlayerPrefs::SetInt(social::fbmanager::kAlreadyLoggedInKey, 1);
    social::fbmanager& map = MapPart();
    ASSERT_TRUE(map.playertexture);
    // The texture's name is kept so that a replaced picture can be recognised after the login.
    const std::string shownBefore = map.playertexture->name;
    int failures = 0, successes = 0;
    // The handlers hold references to counters that live for one pass of the loop, so the tokens
    // are kept to remove them before it ends.
    ActionEvent::Token failed = controller.onLoginFailed.Add([&failures] { ++failures; });
    ActionEvent::Token succeeded = controller.onLoginSuccess.Add([&successes] { ++successes; });
    sdk_->logins = {c.login.value_or(Cancelled())};
    // Assigned rather than appended, so a picture left over from a login that never fetched one
    // cannot reach the next row.
    pictures_ = {c.picture};

    map.Login();

    EXPECT_EQ(successes, c.succeeds ? 1 : 0);
    EXPECT_EQ(failures, c.succeeds ? 0 : 1);
    EXPECT_EQ(MFacebookController::successfullLoginsCount(), c.succeeds ? 1 : 0);
    EXPECT_EQ(Stored(), c.stored);
    bool newPicture = std::string(c.stored) == "PIC new";
    EXPECT_EQ(map.playertexture->name != shownBefore, newPicture);
    EXPECT_EQ(controller.loggedUser.has_value(), c.succeeds);
    if (c.succeeds) {
      // The user exists after any successful login, but has an avatar only when the download could
      // be read as a picture.
      EXPECT_EQ(controller.loggedUser->avatar.has_value(), newPicture);
    }
    controller.onLoginFailed.Remove(failed);
    controller.onLoginSuccess.Remove(succeeded);
    engine::GameObject::Destroy(map.gameObject());
    world_.Step();
  }
  // The shop login asks for these two permissions; the button's login further down asks for none.
  EXPECT_EQ(sdk_->permissionsAsked.front(), (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(fetched_.front(), "7@100");
  EXPECT_FALSE(log_.Contains("secret-token")) << "the access token is never logged";
}

TEST_F(SocialTest, FirstShopLoginPaysTheLoginCoinsOnceAndMarksTheDevice) {
  MFacebookController& controller = Controller();
  social::fbmanager& map = MapPart();
  // Two successful logins are queued so that the second can show what is repeated and what is not.
  sdk_->logins = {Token("7"), Token("7")};
  pictures_ = {"PIC a", "PIC b"};
  map.Login();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(progress::shop::ShopManager::kFbLoginGrantedKey, 0), 1);
  EXPECT_TRUE(social::fbmanager::AlreadyLoggedIn());
  // The grant is already marked by the login itself, so asking for the coins again is refused.
  EXPECT_FALSE(progress::shop::ShopManager::FbLoginPlusCoin()) << "already paid";
  map.Login();
  // The second login is still counted and its picture replaces the first, although the coins are
  // not paid again.
  EXPECT_EQ(MFacebookController::successfullLoginsCount(), 2);
  EXPECT_EQ(Stored(), "PIC b");
  EXPECT_TRUE(controller.isLoggedIn());
}

TEST_F(SocialTest, ButtonLoginCountsReportsAndHidesButOnlyWithAToken) {
  Controller();
  std::vector<std::pair<identity::CustomStats, bool>> reports;
  // A static hook that outlives the test, while the list it fills is local; it is therefore
  // cleared on the last line.
  social::PSFacebookLoginButton::submitCustomStats =
      [&reports](const identity::CustomStats& stats, bool isNew) { reports.emplace_back(stats, isNew); };
  engine::GameObject* holder = engine::GameObject::Create("FacebookLoginButton");
  auto* button = holder->AddComponent<social::PSFacebookLoginButton>();
  // The button's visible part is a child object assigned by hand; Show puts it in the state that
  // the checks below start from.
  button->bt = engine::GameObject::Create("FacebookLogin", &holder->transform());
  button->Show();
  // The cancelled answer comes first, so the same button is seen unchanged and then hidden by the
  // login with a token.
  sdk_->logins = {Cancelled(), Token("9")};

  button->Login();
  EXPECT_TRUE(button->State()) << "a cancelled login changes nothing";
  EXPECT_TRUE(reports.empty());

  button->Login();
  EXPECT_FALSE(button->State());
  EXPECT_EQ(MFacebookController::successfullLoginsCount(), 1);
  // One report for two attempts: the cancelled one sent nothing.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, (identity::CustomStats{{"type", "fb_login"}}));
  EXPECT_TRUE(reports[0].second);
  EXPECT_TRUE(sdk_->permissionsAsked.back().empty());
  // The button's login marks the coin grant as well, just as the shop login does.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(progress::shop::ShopManager::kFbLoginGrantedKey, 0), 1);
  EXPECT_TRUE(log_.Contains("Login successfull! (1)"));
  social::PSFacebookLoginButton::submitCustomStats = nullptr;
}

TEST_F(SocialTest, ShareOutsideThePlaySceneBragsOfNoStars) {
  Controller();
  // The test sets up no play scene, so there is no score to brag of and the text falls back to 0
  // stars.
  social::FBShare::ShareBrag();
  ASSERT_EQ(sdk_->shared.size(), 1u);
  EXPECT_NE(sdk_->shared[0].description.find("I earned 0 stars when completing level"), std::string::npos);
  EXPECT_TRUE(log_.Contains("ShareCallback"));
}

TEST_F(SocialTest, AMissingOrUnreadableStoredPictureLeavesTheMapWithout) {
  Controller();
  // The missing file has to come first, because the one written in the second pass stays in the
  // folder. "broken" does not start with "PIC", so the decoder refuses it.
  for (std::optional<std::string> file :
       {std::optional<std::string>(), std::optional<std::string>("broken")}) {
    if (file) {
      ASSERT_TRUE(engine::files::WriteFileAtomically(data_ / ProfilePicture::kFileName, *file));
    }
    // The device must count as logged in, or a map without a picture would say nothing about how
    // the file was handled.
    engine::PlayerPrefs::SetInt(social::fbmanager::kAlreadyLoggedInKey, 1);
    social::fbmanager& map = MapPart();
    EXPECT_FALSE(map.playertexture);
    // A lost or unreadable picture does not undo the login mark.
    EXPECT_TRUE(social::fbmanager::AlreadyLoggedIn());
    engine::GameObject::Destroy(map.gameObject());
    world_.Step();
  }
}

}  // namespace
