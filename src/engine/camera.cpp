/*
 * Converts between screen pixels, canvas units and world units, and picks the camera in use.
 * Canvas conversions share the single factor from CanvasScale, while camera conversions derive
 * theirs from orthographicSize and the screen height. Both put their origin at the middle of the
 * screen, so each shifts by half the screen size.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

// The smaller ratio makes the whole reference canvas fit: 1080 x 1440 gives min(2, 1.5) = 1.5, and
// so a canvas of 720 x 960.
float Screen::CanvasScale() {
  return std::min(static_cast<float>(width_) / Canvas::kReferenceWidth,
                  static_cast<float>(height_) / Canvas::kReferenceHeight);
}

Vector2 Screen::CanvasSize() {
  float scale = CanvasScale();
  return {static_cast<float>(width_) / scale, static_cast<float>(height_) / scale};
}

Rect Screen::safeArea() {
  auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  // The right inset is limited to what the left one leaves, so the width cannot go negative: on
  // 540 pixels, insets of 400 and 300 become 400 and 140.
  float left = std::clamp(insets_.left, 0.0f, w), right = std::clamp(insets_.right, 0.0f, w - left);
  float bottom = std::clamp(insets_.bottom, 0.0f, h), top = std::clamp(insets_.top, 0.0f, h - bottom);
  return {left, bottom, w - left - right, h - bottom - top};
}

ScreenOrientation Screen::orientation() {
  if (orientation_) return *orientation_;
  // A square screen counts as portrait.
  return height_ >= width_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // The visible height is twice orthographicSize: size 5 on 960 pixels gives 10 / 960 units per
  // pixel, on both axes.
  float unitsPerPixel = 2 * orthographicSize / static_cast<float>(Screen::height());
  Vector3 center = transform().position();
  return {center.x + (screen.x - static_cast<float>(Screen::width()) / 2) * unitsPerPixel,
          center.y + (screen.y - static_cast<float>(Screen::height()) / 2) * unitsPerPixel, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float pixelsPerUnit = static_cast<float>(Screen::height()) / (2 * orthographicSize);
  Vector3 center = transform().position();
  return {(world.x - center.x) * pixelsPerUnit + static_cast<float>(Screen::width()) / 2,
          (world.y - center.y) * pixelsPerUnit + static_cast<float>(Screen::height()) / 2, 0};
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (const auto& object : World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    Camera* camera = object->GetComponent<Camera>();
    if (!camera || !camera->enabled()) continue;
    if (object->tag == "MainCamera") return camera;
    // Remembered only as a fallback; the search goes on, since a tagged camera may come later.
    if (!first) first = camera;
  }
  return first;
}

Vector2 ScreenToCanvas(Vector2 screen) {
  float scale = Screen::CanvasScale();
  return {(screen.x - static_cast<float>(Screen::width()) / 2) / scale,
          (screen.y - static_cast<float>(Screen::height()) / 2) / scale};
}

Vector2 CanvasToScreen(Vector2 canvas) {
  float scale = Screen::CanvasScale();
  return {canvas.x * scale + static_cast<float>(Screen::width()) / 2,
          canvas.y * scale + static_cast<float>(Screen::height()) / 2};
}

}  // namespace engine
