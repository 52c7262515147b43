#include "app/play/splash_to_play.h"

#include "app/play/play_level.h"
#include "app/play/play_level_scene.h"
#include "app/scenes.h"
#include "app/splash/splash_scene.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"

namespace app {

namespace {
// A short look at the full bar before the board comes.
constexpr float kFullBarSeconds = 0.3f;
}  // namespace

void PlayFirstLevelAfterSplash() {
  engine::SceneManager::AddSceneLoadedListener([](const std::string& sceneName) {
    if (sceneName == kSplashScene) engine::GameObject::Create("Splash To Play")->AddComponent<SplashToPlay>();
  });
}

engine::Routine SplashToPlay::WaitForLoading() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  SplashScene* splash = canvas ? canvas->GetComponent<SplashScene>() : nullptr;
  if (splash) {
    // The bar starts empty once the splash's intro has begun (it starts with this component).
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[splash] { return splash->loadingProgress() >= 1; }};
  }
  co_await engine::WaitForSeconds{kFullBarSeconds};
  if (auto problem = LoadPlayLevel(1)) {
    engine::Debug::LogError("Level 1 cannot be played: " + *problem);
    co_return;
  }
  engine::SceneManager::LoadScene(kPlayScene);
}

}  // namespace app
