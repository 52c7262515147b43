#include "app/play/play_scene_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/render.h"
#include "game/board/play_scene.h"

namespace app {

namespace {
constexpr float kDesignAspect = 540.0f / 960.0f;
}  // namespace

void PlaySceneView::Fit() {
  if (!camera) return;
  float aspect = camera->aspect();
  // The board's width decides on narrow screens, its height everywhere else.
  camera->orthographicSize = game::kPlaySceneOrthographicSize * std::max(1.0f, kDesignAspect / aspect);
  if (!background) return;
  float height = 2 * camera->orthographicSize;
  float width = height * aspect;
  float cover = std::max(width / backgroundAspect, height);
  background->size = {cover * backgroundAspect, cover};
  engine::Vector3 centre = camera->transform().position();
  background->transform().SetPosition({centre.x, centre.y, 0});
}

}  // namespace app
