#include "app/play/play_scene_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/render.h"
#include "game/board/play_scene.h"
#include "kit/screen/screen_fitting.h"

namespace app {

void PlaySceneView::Fit() {
  if (!camera) return;
  float aspect = camera->aspect();
  // The board's width decides on narrow screens, its height everywhere else. Worked out
  // afresh every frame (not once, as the kit's ScreenScaler does) so a resized window refits.
  camera->orthographicSize =
      NimboKit::screen_fitting::NarrowScreenCameraSize(game::kPlaySceneOrthographicSize, aspect);
  if (!background) return;
  float height = 2 * camera->orthographicSize;
  float width = height * aspect;
  float cover = std::max(width / backgroundAspect, height);
  background->size = {cover * backgroundAspect, cover};
  engine::Vector3 centre = camera->transform().position();
  background->transform().SetPosition({centre.x, centre.y, 0});
}

}  // namespace app
