#include "app/splash/splash_to_map.h"

#include "ads/ads_start.h"
#include "app/scenes.h"
#include "app/social_wiring.h"
#include "app/splash/splash_scene.h"
#include "consent/consent_start.h"
#include "consent/user_consent_controller.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "popups/scene_names.h"
#include "popups/transition.h"
#include "progress/map/level_auto_opener.h"

namespace app {

namespace {
constexpr engine::Color kFade = engine::Color::FromHex(0xffb0b4);
}  // namespace

void StartGameAfterSplash() {
  engine::SceneManager::AddSceneLoadedListener([](const std::string& sceneName) {
    if (sceneName != kSplashScene) return;
    // Made before the progress store first writes its file: a first launch is told by its absence.
    progress::LevelAutoOpener::instance();
    NimboUserConsent::StartUserConsent(AdNetworks::RunMediationService());
    AdNetworks::StartAds();
    StartSocialLogin();
    progress::LevelAutoOpener::mayLeaveSplash = [] {
      return NimboUserConsent::UserConsentController::IsConsentSet();
    };
    engine::GameObject::Create("Splash To Map")->AddComponent<SplashToMap>();
  });
}

engine::Routine SplashToMap::WaitForLoading() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  SplashScene* splash = canvas ? canvas->GetComponent<SplashScene>() : nullptr;
  if (splash) {
    // The bar starts empty once the splash's intro has begun (it starts with this component).
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[splash] { return splash->loadingProgress() >= 1; }};
  }
  co_await engine::WaitForSeconds{kFullBarSeconds};
  // Nothing that uses personal data runs before consent is set: the game waits behind the dialog.
  co_await engine::WaitUntil{[] { return NimboUserConsent::UserConsentController::IsConsentSet(); }};
  co_await engine::WaitUntil{[] {
    progress::LevelAutoOpener* opener = progress::LevelAutoOpener::Live();
    return !opener || opener->decided();
  }};
  if (progress::LevelAutoOpener* opener = progress::LevelAutoOpener::Live(); opener && opener->opensLevel())
    co_return;
  popups::Transition::LoadLevel(popups::kMapScene, kFadeSeconds, kFade, 0);
}

}  // namespace app
