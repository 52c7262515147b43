/*
 * Ties each scene name to the function that builds the scene, and lets the level loader hear of
 * every scene that opens.
 */
#include "app/scenes.h"

#include "app/play/play_level_scene.h"
#include "app/splash/splash_scene.h"
#include "engine/scene_manager.h"
#include "game/level_loader.h"
#include "popups/scene_names.h"
#include "progress/map/map_scene_builder.h"
#include "social/social_map.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kSplashScene, BuildSplashScene);
  engine::SceneManager::RegisterScene(popups::kMapScene, [] {
    // The map is built before the social parts are added to it.
    progress::BuildMapScene();
    social::AddSocialToMap();
  });
  engine::SceneManager::RegisterScene(kPlayScene, [] { BuildPlayLevelScene(); });
  // The loader adds the first level's bonus moves when its play scene opens.
  static int listener = 0;
  // The static id lets a repeated call replace its own listener; otherwise OnSceneLoaded would run
  // twice for each scene.
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  listener = engine::SceneManager::AddSceneLoadedListener(
      [](const std::string& name) { game::LevelLoader::instance().OnSceneLoaded(name); });
}

}  // namespace app
