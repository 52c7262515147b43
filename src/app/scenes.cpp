#include "app/scenes.h"

#include "app/splash/splash_scene.h"
#include "engine/scene_manager.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kSplashScene, BuildSplashScene);
}

}  // namespace app
