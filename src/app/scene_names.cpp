/*
 * Words the error for an unknown scene, listing the names the scene manager holds at that moment.
 */
#include "app/scene_names.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene_manager.h"

namespace app {

std::string UnknownSceneMessage(const std::string& name) {
  return fmt::format("unknown scene '{}'; the scenes are: {}", name,
                     fmt::join(engine::SceneManager::SceneNames(), ", "));
}

}  // namespace app
