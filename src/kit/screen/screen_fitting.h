#pragma once

#include <string_view>

#include "engine/camera.h"
#include "engine/math.h"

// The arithmetic of fitting the interface to a device screen, apart from the components that
// apply it, so each rule can be checked on any screen without one.
namespace NimboKit::screen_fitting {

// Below this aspect (longer side over shorter side) a screen is tablet-shaped.
inline constexpr float ASPECT_ANDROID_EST = 1.778f;
// Share of the longer side guessed as the top cut-out when a tall screen reports none.
inline constexpr float EST_SCREEN_PART_SAFE = 0.04f;
// Share of the longer side guessed by the safe-zone elements.
inline constexpr float kSafeZoneEstimatePart = 0.0352f;
// A tablet-shaped screen below this density is a tablet.
inline constexpr float kTabletDpiLimit = 330;
// The width over height the scenes are laid out for (9:16).
inline constexpr float aspectRatioOriginal = 0.5625f;

// What a screen is: its size in pixels, its safe area (pixels, y upward from the bottom
// edge), density, orientation and the device's model name.
struct ScreenFacts {
  float width = 0;
  float height = 0;
  engine::Rect safeArea;
  float dpi = 0;
  engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;
  std::string_view deviceModel;
};
// The engine's screen as it is now.
ScreenFacts CurrentScreen();

// The longer side over the shorter one.
float Aspect(float width, float height);
bool IsTabletShaped(float width, float height);
bool IsTablet(const ScreenFacts& screen);

// The margins the safe area leaves, in pixels. `top` is what the cut-out takes at the upper
// edge, `bottom` what the system bar takes at the lower one.
struct ScreenMargins {
  float top = 0, bottom = 0, left = 0, right = 0;
};
ScreenMargins MarginsOf(const ScreenFacts& screen);

// The top margin guessed for a tall screen that reports none: 4% of the longer side above
// the tablet aspect, nothing on tablet-shaped screens.
float SafeAreaEstimate(float width, float height);
// 1.25 for phones whose model number ("iPhone15,2" -> 15) is above 14, else 1.
float ModelTopFactor(std::string_view deviceModel);

// Offsets of a full-screen panel in canvas units: lower-left offset (left, bottom) and
// upper-right offset (right, top); top and right are zero or negative.
struct SafeOffsets {
  float top = 0, bottom = 0, left = 0, right = 0;
};
// `canvas` is the size of the enclosing canvas in canvas units; `bannerHeight` the banner
// strip's height in pixels, which the bottom margin never goes below.
SafeOffsets SafeAreaOffsets(const ScreenFacts& screen, engine::Vector2 canvas, float bannerHeight);

// The safe-zone element's view of the safe area in canvas units.
struct SafeZone {
  float screenToRect = 0;  // canvas units per pixel, vertically
  float estimate = 0;      // pixels guessed for a cut-out the platform does not report
  float height = 0, width = 0;
  float offsetTop = 0, offsetBot = 0, offsetLeft = 0, offsetRight = 0;
};
SafeZone SafeZoneOf(const ScreenFacts& screen, engine::Vector2 canvas);
// 3.52% of the longer side when it is at least twice the shorter side, else 0.
float SafeZoneEstimate(float width, float height);

// Narrow screens (width over height below 9:16): the camera's orthographic size that keeps the
// 9:16 width in view, and the canvas match factor moved towards matching width. Both keep
// their value on other screens.
float NarrowScreenCameraSize(float orthographicSize, float cameraAspect);
float NarrowScreenMatchFactor(float matchFactor, float cameraAspect);

// The local scale that stretches a sprite of `spriteSize` world units over the whole view of a
// camera of orthographic size `orthographicSize`.
engine::Vector2 ScreenFillScale(engine::Vector2 spriteSize, float orthographicSize, float screenWidth,
                                float screenHeight);

// Canvas units above the bottom edge at which an element's lower edge clears the banner
// strip by `gap` pixels; the ratios are screen pixels per canvas unit along each axis.
float LiftAboveBanner(float bannerHeight, float gap, float widthRatio, float heightRatio);

}  // namespace NimboKit::screen_fitting
