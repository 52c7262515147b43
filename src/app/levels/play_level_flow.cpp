/*
 * Gives the popups a way to open a level: the level is loaded first, then the play scene that
 * shows it.
 */
#include "app/levels/play_level_flow.h"

#include <string>

#include "app/play/play_level.h"
#include "app/play/play_level_scene.h"
#include "engine/debug.h"
#include "engine/scene_manager.h"

namespace app {

namespace {

void PlayLevel(int32_t level) {
  if (auto problem = LoadPlayLevel(level)) {
    engine::Debug::LogError("Level " + std::to_string(level) + " cannot be played: " + *problem);
    // A failed level 1 is not tried again. If the fallback fails too, no scene is loaded.
    if (level == 1 || LoadPlayLevel(1)) return;
  }
  engine::SceneManager::LoadScene(kPlayScene);
}

}  // namespace

popups::LevelFlow PlayLevelFlow() {
  return {.playLevel = PlayLevel};
}

}  // namespace app
