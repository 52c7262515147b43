/*
 * Decides whether the map shows its login button and carries out a login made through it.
 * CheckEnable is the gate: the button stays hidden until the remote values are in, and then
 * appears only if they allow it and the stored login count is 0. It runs at Start, on later
 * enables and after logins announced by the controller. Awake and a return from pause also report
 * an app activation through ActivateApp.
 */
#include "social/ps_facebook_login_button.h"

#include <string>

#include "ads/services_initializer.h"
#include "ads/social_activation.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "remote/firebase_remote_config_controller.h"
#include "social/login_coins.h"
#include "social/m_facebook_controller.h"

namespace social {

namespace {

AdNetworks::SocialSdk* Sdk() {
  MFacebookController* controller = MFacebookController::instance();
  return controller ? controller->sdk() : nullptr;
}

}  // namespace

void PSFacebookLoginButton::Awake() {
  FindButton();
  ActivateApp();
}

void PSFacebookLoginButton::FindButton() {
  // A button already assigned is kept. Otherwise the first direct child with a Button component is
  // taken; deeper levels are not searched.
  if (bt) return;
  for (engine::Transform* child : transform().children())
    if (child->gameObject()->GetComponent<engine::Button>()) {
      bt = child->gameObject();
      return;
    }
}

void PSFacebookLoginButton::Start() {
  isStarted = true;
  CheckEnable();
  // A login elsewhere (the shop) is counted too: the button then hides at once.
  if (MFacebookController* controller = MFacebookController::Live())
    loginToken_ = controller->onLoginSuccess.Add([this] { CheckEnable(); });
}

void PSFacebookLoginButton::OnDestroy() {
  // A token of 0 stands for no subscription, as when no controller lived at Start.
  if (MFacebookController* controller = MFacebookController::Live(); controller && loginToken_)
    controller->onLoginSuccess.Remove(loginToken_);
}

void PSFacebookLoginButton::OnEnable() {
  if (isStarted) CheckEnable();
}

void PSFacebookLoginButton::OnApplicationPause(bool paused) {
  if (!paused) ActivateApp();
}

void PSFacebookLoginButton::ActivateApp() {
  AdNetworks::SocialSdk* sdk = Sdk();
  if (!sdk) return;
  // The SDK starts with the run's service start-up, after consent is set: until then nothing
  // is started or reported, and the activation waits for it.
  AdNetworks::ServicesInitializer* services =
      NimboKit::FindActiveComponent<AdNetworks::ServicesInitializer>();
  if (services && !services->isSocialStarted()) {
    // The Ref reads as null once the button is destroyed, so an activation still waiting after a
    // scene change is dropped.
    engine::Ref<PSFacebookLoginButton> self(this);
    services->ExecuteWhenSocialStarted([self] {
      if (self) self->ActivateApp();
    });
    return;
  }
  if (sdk->IsInitialized()) {
    AdNetworks::ReportSocialActivation(*sdk);
  } else {
    sdk->Init([sdk] { AdNetworks::ReportSocialActivation(*sdk); });
  }
}

void PSFacebookLoginButton::CheckEnable() {
  if (FirebaseRemoteConfigController::IsUpdated()) {
    bool enabled = FirebaseRemoteConfigController::GetValue<bool>(kRemoteKey, remoteStateDefault);
    // One counted login keeps the button away even with the remote flag on; at a count of 0 the
    // flag alone decides.
    if (MFacebookController::successfullLoginsCount() == 0 && enabled) {
      Show();
    } else {
      Hide();
    }
    return;
  }
  // Hidden while waiting, so the button does not show before the values allow it; the check then
  // runs again from the callback.
  Hide();
  if (FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance()) {
    engine::Ref<PSFacebookLoginButton> self(this);
    remote->ExecuteWhenInited([self] {
      if (!self) {
        NimboLogger::Log("gameobject already destroyed - returning");
        return;
      }
      self->CheckEnable();
    });
  }
}

void PSFacebookLoginButton::Login() {
  AdNetworks::SocialSdk* sdk = Sdk();
  if (!sdk) return;
  engine::Ref<PSFacebookLoginButton> self(this);
  // This goes to the SDK directly, not through the controller's Login: no picture is fetched and
  // onLoginSuccess is not raised, so the count, the coins and the hiding are handled here.
  sdk->LogInWithReadPermissions({}, [self](const AdNetworks::SocialLoginResult& result) {
    if (!result.accessToken) return;
    int32_t count = MFacebookController::successfullLoginsCount() + 1;
    MFacebookController::SetSuccessfullLoginsCount(count);
    NimboLogger::Log("Login successfull! (" + std::to_string(count) + ")");
    GrantLoginCoins();
    if (submitCustomStats) submitCustomStats({{"type", "fb_login"}}, true);
    // Only the hiding needs the button to exist still; a login answered after the map is gone has
    // already been counted and reported above.
    if (self) self->Hide();
  });
}

void PSFacebookLoginButton::Show() {
  SetState(true);
}

void PSFacebookLoginButton::Hide() {
  SetState(false);
}

bool PSFacebookLoginButton::State() const {
  return bt && bt->activeSelf();
}

void PSFacebookLoginButton::SetState(bool active) {
  // Switches the button's object and not this component, so when the two are separate objects the
  // component stays active and can show the button again.
  if (bt) bt->SetActive(active);
}

}  // namespace social
