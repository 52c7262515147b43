/*
 * Keeps the map in step with the social login across runs. Start restores the stored picture if
 * the player preferences hold an earlier login, then listens to the login controller. A successful
 * login comes back through the controller's event to OnLoginSuccess, which stores the new picture,
 * records the login and takes the login offers away.
 */
#include "social/fbmanager.h"

#include "ads/ad_networks_manager.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "progress/shop/ui_shop_popup_map.h"
#include "social/m_facebook_controller.h"
#include "social/profile_picture.h"

namespace social {

bool fbmanager::AlreadyLoggedIn() {
  return engine::PlayerPrefs::GetInt(kAlreadyLoggedInKey, 0) == 1;
}

void fbmanager::Awake() {
  instance_ = this;
}

void fbmanager::OnDestroy() {
  Unsubscribe();
  // A newer instance may have taken the slot in its own Awake, so only the present holder clears
  // it.
  if (instance_.get() == this) instance_ = nullptr;
}

void fbmanager::Start() {
  started_ = true;
  if (AlreadyLoggedIn()) {
    LoadTextureToFile();
    HideLoginBtn();
  }
  Subscribe();
  if (AdNetworksManager* ads = AdNetworksManager::Current()) ads->ShowBanner("", "");
}

void fbmanager::OnEnable() {
  // An enable before Start is left to Start, which subscribes itself after restoring the picture.
  if (started_) Subscribe();
}

void fbmanager::OnDisable() {
  Unsubscribe();
}

void fbmanager::Subscribe() {
  MFacebookController* controller = MFacebookController::Live();
  // Start and OnEnable can both get here; the flag keeps one login from being handled twice.
  // Without a live controller it stays false, so a later enable tries again.
  if (subscribed_ || !controller) return;
  initToken_ = controller->onInitializationSuccess.Add([] {});
  failedToken_ = controller->onLoginFailed.Add([] {});
  // The controller depends on this too: its FinishLogin counts and pays a login only when
  // onLoginSuccess has a subscriber.
  successToken_ = controller->onLoginSuccess.Add([this] { OnLoginSuccess(); });
  subscribed_ = true;
}

void fbmanager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  MFacebookController* controller = MFacebookController::Live();
  if (!controller) return;
  controller->onInitializationSuccess.Remove(initToken_);
  controller->onLoginFailed.Remove(failedToken_);
  controller->onLoginSuccess.Remove(successToken_);
}

void fbmanager::OnLoginSuccess() {
  MFacebookController* controller = MFacebookController::Live();
  // A picture that did not arrive whole is not saved: the stored one stays, and so does what
  // the map shows.
  if (controller && controller->loggedUser && controller->loggedUser->avatar &&
      SaveTextureToFile(*controller->loggedUser->avatar))
    playertexture = controller->loggedUser->avatar;
  HideLoginBtn();
  progress::shop::UIShopPopupMap::HideLoginOffer();
}

void fbmanager::Login() {
  if (MFacebookController* controller = MFacebookController::instance()) controller->Login();
}

void fbmanager::LoadTextureToFile() {
  if (std::optional<Picture> stored = ProfilePicture::Load()) {
    playertexture = std::move(stored);
  } else {
    NimboLogger::Log("[Social]: no readable stored profile picture");
  }
}

bool fbmanager::SaveTextureToFile(const Picture& texture) {
  if (ProfilePicture::Save(texture)) return true;
  NimboLogger::LogError("[Social]: the profile picture could not be stored");
  return false;
}

void fbmanager::HideLoginBtn() {
  // AlreadyLoggedIn reads this 1 in later runs, so Start hides the button there as well.
  engine::PlayerPrefs::SetInt(kAlreadyLoggedInKey, 1);
  engine::PlayerPrefs::Save();
  if (LoginBtn) LoginBtn->SetActive(false);
}

}  // namespace social
