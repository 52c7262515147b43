#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Pixels lost at each edge of the screen to cut-outs and system bars.
struct ScreenInsets {
  float top = 0, bottom = 0, left = 0, right = 0;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen in pixels, set by the front end (540 x 960 by default, portrait), with the
// platform's safe area, density and orientation.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }
  // The rectangle free of cut-outs, in pixels with y upward from the bottom edge. Kept as
  // insets so that it follows a resized window.
  static Rect safeArea();
  static const ScreenInsets& safeAreaInsets() { return insets_; }
  static void SetSafeAreaInsets(ScreenInsets insets) { insets_ = insets; }
  // Dots per inch; 0 when the platform does not tell.
  static float dpi() { return dpi_; }
  static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 0; }
  // Portrait or landscape left from the shape unless the platform said otherwise.
  static ScreenOrientation orientation();
  static void SetOrientation(std::optional<ScreenOrientation> orientation) { orientation_ = orientation; }
  // Canvas units per pixel fit: the factor from the 540 x 960 canvas to the screen.
  static float CanvasScale();
  // The screen in canvas units: at least 540 x 960, more along the longer side.
  static Vector2 CanvasSize();

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline ScreenInsets insets_;
  static inline float dpi_ = 0;
  static inline std::optional<ScreenOrientation> orientation_;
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
