/*
 * Carries a login from the SDK's answer to the event that tells the rest of the game. Login asks
 * the SDK, OnLoginAnswer sorts out refusals, DownloadPicture fetches the avatar and FinishLogin
 * records the user before raising onLoginSuccess. The asynchronous steps hold a weak reference to
 * alive_, and their answers are dropped once the controller is gone.
 */
#include "social/m_facebook_controller.h"

#include <utility>

#include "ads/services_initializer.h"
#include "ads/social_activation.h"
#include "backend/backend_hosts.h"
#include "backend/nimbo_web_request.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "social/login_coins.h"
#include "social/profile_picture.h"

namespace social {

namespace {

constexpr int kPictureTries = 3;

void Log(const std::string& message) {
  NimboLogger::Log("[Social]: " + message);
}

// Offline the fetch fails at once: the login then completes without a new picture.
void FetchFromGraph(const std::string& userId, int size,
                    std::function<void(std::optional<std::string>)> done) {
  std::string address = ProfilePicture::GraphAddress(BackendHostsSettings::i().graphHost, userId, size);
  // Success and failure are separate callbacks but must reach the same `done`, which can be moved
  // only once, so both share it.
  auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
  NimboWebRequest(
      address, false, [shared](const std::string& body) { (*shared)(body); },
      [shared] { (*shared)(std::nullopt); }, kPictureTries, /*isWaitInternet=*/false);
}

}  // namespace

void MFacebookController::SetCollaborators(std::shared_ptr<AdNetworks::SocialSdk> sdk, PictureFetch fetch) {
  nextSdk_ = std::move(sdk);
  nextFetch_ = std::move(fetch);
}

void MFacebookController::AwakeSingleton() {
  live_ = this;
  sdk_ = nextSdk_;
  fetch_ = nextFetch_ ? nextFetch_ : PictureFetch(FetchFromGraph);
  // Without an SDK the controller still lives, and Login then answers with onLoginFailed.
  if (!sdk_) {
    Log("Failed to Initialize the Facebook SDK");
    return;
  }
  // The run's service start-up starts the SDK after consent and the mediation service; the
  // controller's own start follows it.
  std::weak_ptr<bool> alive = alive_;
  // This callback can outlive the controller. alive_ is destroyed with it, which makes the weak
  // reference expire before `this` could be used again.
  auto start = [this, alive] {
    if (alive.expired()) return;
    sdk_->Init([this, alive] {
      if (alive.expired()) return;
      // Being called back is not taken as success: the SDK is asked for its state before the
      // activation is reported and subscribers are told.
      if (!sdk_->IsInitialized()) {
        Log("Failed to Initialize the Facebook SDK");
        return;
      }
      AdNetworks::ReportSocialActivation(*sdk_);
      onInitializationSuccess.Raise();
    });
  };
  if (AdNetworks::ServicesInitializer* services =
          NimboKit::FindActiveComponent<AdNetworks::ServicesInitializer>()) {
    services->ExecuteWhenSocialStarted(start);
  } else {
    // With no active ServicesInitializer there is no start-up to wait for, so the SDK starts at
    // once.
    start();
  }
}

bool MFacebookController::isLoggedIn() const {
  return sdk_ && sdk_->IsLoggedIn();
}

int32_t MFacebookController::successfullLoginsCount() {
  return engine::PlayerPrefs::GetInt(kLoginsCountKey, 0);
}

void MFacebookController::SetSuccessfullLoginsCount(int32_t count) {
  engine::PlayerPrefs::SetInt(kLoginsCountKey, count);
  engine::PlayerPrefs::Save();
}

void MFacebookController::Login() {
  if (!sdk_) {
    onLoginFailed.Raise();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  sdk_->LogInWithReadPermissions({"public_profile", "email"},
                                 [this, alive](const AdNetworks::SocialLoginResult& result) {
                                   if (!alive.expired()) OnLoginAnswer(result);
                                 });
}

void MFacebookController::OnLoginAnswer(const AdNetworks::SocialLoginResult& result) {
  // The access token alone decides. A cancelled login and a failed one both count as failures and
  // differ only in the log line.
  if (!result.accessToken) {
    Log(result.cancelled ? "Login cancelled" : "Login failed: " + result.error);
    onLoginFailed.Raise();
    return;
  }
  DownloadPicture(result.accessToken->userId, ProfilePicture::kLoginPictureSize);
}

void MFacebookController::DownloadPicture(const std::string& userId, int size) {
  std::weak_ptr<bool> alive = alive_;
  // userId is captured by value, because the login result it refers to may be gone when the
  // picture arrives.
  fetch_(userId, size, [this, alive, userId](std::optional<std::string> bytes) {
    if (!alive.expired()) FinishLogin(userId, std::move(bytes));
  });
}

void MFacebookController::FinishLogin(const std::string& userId, std::optional<std::string> bytes) {
  FacebookUser user;
  user.id = userId;
  // Only a whole picture that decodes becomes the avatar; the login counts either way.
  if (bytes) user.avatar = ProfilePicture::FromBytes(std::move(*bytes));
  if (!user.avatar) Log("The profile picture did not arrive whole; the stored picture stays");
  // Must be set before the event, since fbmanager and UpdatePlayerIcon read loggedUser in their
  // handlers. A login without a picture replaces the former user whole, so no avatar of another
  // account remains here.
  loggedUser = std::move(user);
  // With no subscriber the login is neither counted nor paid. The count is raised before the event
  // because PSFacebookLoginButton reads it in its handler: going from 0 to 1 is what makes
  // CheckEnable hide the button.
  if (onLoginSuccess.size() > 0) {
    SetSuccessfullLoginsCount(successfullLoginsCount() + 1);
    GrantLoginCoins();
    onLoginSuccess.Raise();
  }
}

}  // namespace social
