#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// The screen in pixels, set by the front end (540 x 960 by default, portrait).
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }
  // Canvas units per pixel fit: the factor from the 540 x 960 canvas to the screen.
  static float CanvasScale();

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

// An orthographic camera: `orthographicSize` is half the visible height in world units,
// centred on the transform. Screen coordinates are pixels with the origin at the bottom left.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  engine::Color backgroundColor = Color::FromHex(0x3b1f4a);

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  float aspect() const;

  // The camera tagged "MainCamera", else the first active camera.
  static Camera* main();
};

// Screen pixels (origin bottom left) to canvas units (origin at the centre) and back.
Vector2 ScreenToCanvas(Vector2 screen);
Vector2 CanvasToScreen(Vector2 canvas);

}  // namespace engine
