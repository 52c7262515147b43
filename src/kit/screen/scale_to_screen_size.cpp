/*
 * Sets a sprite's local scale so that it covers the main camera's view: Awake picks up the
 * renderer if none is assigned, and Start works out the scale once from the sprite, camera and
 * screen sizes.
 */
#include "kit/screen/scale_to_screen_size.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/screen/screen_fitting.h"

namespace NimboKit {

void ScaleToScreenSize::Awake() {
  if (!sr.get()) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void ScaleToScreenSize::Start() {
  engine::SpriteRenderer* renderer = sr.get();
  if (!renderer) return;
  // Reset first, so without a main camera the object stays at scale 1 instead of its earlier
  // scale.
  transform().localScale = engine::Vector3::one();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector2 scale = screen_fitting::ScreenFillScale(renderer->size, camera->orthographicSize,
                                                          static_cast<float>(engine::Screen::width()),
                                                          static_cast<float>(engine::Screen::height()));
  transform().localScale = {scale.x, scale.y, 1};
}

}  // namespace NimboKit
