#include "app/scenes.h"

#include "app/play/play_level_scene.h"
#include "app/splash/splash_scene.h"
#include "engine/scene_manager.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kSplashScene, BuildSplashScene);
  engine::SceneManager::RegisterScene(kPlayScene, BuildPlayLevelScene);
}

}  // namespace app
