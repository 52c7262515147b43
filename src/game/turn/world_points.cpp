/*
 * Converts interface elements and the view's top edge to world points on the plane z = 0, through
 * the main camera as it stands at the call.
 */
#include "game/turn/world_points.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"

namespace game {

engine::Vector3 WorldPointOf(const engine::GameObject& object) {
  const auto* element = object.GetComponent<engine::UIElement>();
  engine::Camera* camera = engine::Camera::main();
  // This fallback keeps the object's own z, unlike the converted points.
  if (!element || !camera) return object.transform().position();
  engine::Rect rect = element->CanvasRect();
  engine::Vector2 screen = engine::CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, 0};
}

engine::Vector3 TopOfView() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vector3::zero();
  engine::Vector3 centre = camera->transform().position();
  // orthographicSize is half the visible height: centre y 1 and size 5 give 6.
  return {centre.x, centre.y + camera->orthographicSize, 0};
}

}  // namespace game
