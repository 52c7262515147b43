/*
 * Works out margins, offsets, scales and camera sizes for a screen, keeping no state between
 * calls. CurrentScreen reads the engine; the other functions compute from their arguments alone.
 * Two separate paths start from a ScreenFacts: SafeAreaOffsets scales the pixel margins of
 * MarginsOf to canvas units, while SafeZoneOf derives a whole rectangle with an estimate of its
 * own. Divisors are checked first, so a zero screen size leads to a fallback value.
 */
#include "kit/screen/screen_fitting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/application.h"

namespace NimboKit::screen_fitting {

namespace {

bool IsPortrait(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::Portrait ||
         orientation == engine::ScreenOrientation::PortraitUpsideDown;
}

bool IsLandscape(engine::ScreenOrientation orientation) {
  // Any value other than the two portrait ones counts as landscape.
  return !IsPortrait(orientation);
}

// An offset the platform left at zero becomes the guessed cut-out on the side the screen's
// orientation puts the cut-out on, else stays 0.
float CheckOffset(float value, float estimate, bool cutOutSide) {
  if (std::abs(value) >= 0.00000001f) return value;
  return cutOutSide ? estimate : 0;
}

}  // namespace

ScreenFacts CurrentScreen() {
  ScreenFacts facts;
  facts.width = static_cast<float>(engine::Screen::width());
  facts.height = static_cast<float>(engine::Screen::height());
  facts.safeArea = engine::Screen::safeArea();
  facts.dpi = engine::Screen::dpi();
  facts.orientation = engine::Screen::orientation();
  // The field is a view, so the text it points to must outlive the facts.
  facts.deviceModel = engine::Application::deviceModel();
  return facts;
}

float Aspect(float width, float height) {
  float shorter = std::min(width, height);
  // A zero side gives 0, which is below the tablet limit and so counts as tablet-shaped.
  return shorter > 0 ? std::max(width, height) / shorter : 0;
}

bool IsTabletShaped(float width, float height) {
  return Aspect(width, height) < ASPECT_ANDROID_EST;
}

bool IsTablet(const ScreenFacts& screen) {
  return IsTabletShaped(screen.width, screen.height) && screen.dpi < kTabletDpiLimit;
}

ScreenMargins MarginsOf(const ScreenFacts& screen) {
  const engine::Rect& safe = screen.safeArea;
  // On a screen 2400 high, a safe area at y 60 and 2220 high leaves 60 at the bottom and 2400 -
  // 2280 = 120 at the top.
  return {.top = screen.height - (safe.y + safe.height),
          .bottom = safe.y,
          .left = safe.x,
          .right = screen.width - (safe.x + safe.width)};
}

float SafeAreaEstimate(float width, float height) {
  // A 1080 by 1920 screen has an aspect of about 1.7778, just under the limit, and gets 0; 1080 by
  // 2400 gets 2400 * 0.04 = 96.
  if (Aspect(width, height) <= ASPECT_ANDROID_EST) return 0;
  return std::max(width, height) * EST_SCREEN_PART_SAFE;
}

float ModelTopFactor(std::string_view deviceModel) {
  std::string model(deviceModel);
  for (size_t at = model.find("iPhone"); at != std::string::npos; at = model.find("iPhone"))
    model.erase(at, 6);
  model = model.substr(0, model.find(','));
  long long number = 0;
  const char* end = model.data() + model.size();
  auto [stop, error] = std::from_chars(model.data(), end, number);
  // The whole remainder must be a number: "iPad14,1" is cut to "iPad14", fails to parse and gets
  // factor 1, as does an empty name or a number too large to hold.
  bool whole = error == std::errc() && stop == end && !model.empty();
  return whole && number > 14 ? 1.25f : 1.0f;
}

SafeOffsets SafeAreaOffsets(const ScreenFacts& screen, engine::Vector2 canvas, float bannerHeight) {
  float kx = screen.width > 0 ? canvas.x / screen.width : 0;
  float ky = screen.height > 0 ? canvas.y / screen.height : 0;
  ScreenMargins margins = MarginsOf(screen);
  float top = margins.top >= 0.01f ? margins.top : SafeAreaEstimate(screen.width, screen.height);
  // The factor applies to a reported margin as well as to a guessed one.
  top *= ModelTopFactor(screen.deviceModel);
  // With ky 0.5, a top margin of 100 on "iPhone15,2" gives -62.5. A bottom margin of 40 with a
  // banner of 60 gives 30, because the larger counts, not the sum.
  return {.top = -ky * top,
          .bottom = ky * std::max(margins.bottom, bannerHeight),
          .left = kx * margins.left,
          .right = -kx * margins.right};
}

float SafeZoneEstimate(float width, float height) {
  auto longer = static_cast<long long>(std::max(width, height));
  auto shorter = static_cast<long long>(std::min(width, height));
  // Whole-number division: 2160 / 1080 is 2 and passes, while 2159 / 1080 is 1 and gives 0.
  if (shorter <= 0 || longer / shorter < 2) return 0;
  return std::max(width, height) * kSafeZoneEstimatePart;
}

SafeZone SafeZoneOf(const ScreenFacts& screen, engine::Vector2 canvas) {
  SafeZone zone;
  const engine::Rect& safe = screen.safeArea;
  float s = screen.height > 0 ? canvas.y / screen.height : 0;
  float e = SafeZoneEstimate(screen.width, screen.height);
  zone.screenToRect = s;
  zone.estimate = e;
  zone.height = safe.height * s;
  // A safe area as tall as the screen means no cut-out was reported, so the guess comes off the
  // height. The top offset is derived from this reduced height, so it must be computed afterwards.
  if (std::abs(safe.height - screen.height) < 0.00001f && IsPortrait(screen.orientation))
    zone.height -= e * s;
  zone.width = safe.width * s;
  if (std::abs(safe.width - screen.width) < 0.00001f && IsLandscape(screen.orientation)) zone.width -= e * s;
  zone.offsetBot = safe.y * s;
  zone.offsetLeft = safe.x * s;
  zone.offsetTop = canvas.y - zone.height - zone.offsetBot;
  zone.offsetRight = canvas.x - zone.width - zone.offsetLeft;
  using engine::ScreenOrientation;
  zone.offsetTop = CheckOffset(zone.offsetTop, e, screen.orientation == ScreenOrientation::Portrait);
  zone.offsetBot =
      CheckOffset(zone.offsetBot, e, screen.orientation == ScreenOrientation::PortraitUpsideDown);
  zone.offsetLeft = CheckOffset(zone.offsetLeft, e, screen.orientation == ScreenOrientation::LandscapeLeft);
  zone.offsetRight =
      CheckOffset(zone.offsetRight, e, screen.orientation == ScreenOrientation::LandscapeRight);
  return zone;
}

float NarrowScreenCameraSize(float orthographicSize, float cameraAspect) {
  if (cameraAspect <= 0 || cameraAspect >= aspectRatioOriginal) return orthographicSize;
  // Size 5 at aspect 0.45 becomes 5 * 0.5625 / 0.45 = 6.25; the view is then 2 * 6.25 * 0.45 =
  // 5.625 wide, the same as size 5 shows at 9:16.
  return orthographicSize * aspectRatioOriginal / cameraAspect;
}

float NarrowScreenMatchFactor(float matchFactor, float cameraAspect) {
  if (cameraAspect <= 0 || cameraAspect >= aspectRatioOriginal) return matchFactor;
  // A factor of 1 at aspect 0.45 becomes 0.8.
  return matchFactor * cameraAspect / aspectRatioOriginal;
}

engine::Vector2 ScreenFillScale(engine::Vector2 spriteSize, float orthographicSize, float screenWidth,
                                float screenHeight) {
  // The orthographic size is half the view's height: size 5 on a 1080 by 1920 screen gives a view
  // 5.625 by 10, so a sprite of 2.5 by 5 gets scale (2.25, 2).
  float viewHeight = 2 * orthographicSize;
  float viewWidth = screenHeight > 0 ? viewHeight * screenWidth / screenHeight : 0;
  return {spriteSize.x != 0 ? viewWidth / spriteSize.x : 1,
          spriteSize.y != 0 ? viewHeight / spriteSize.y : 1};
}

float LiftAboveBanner(float bannerHeight, float gap, float widthRatio, float heightRatio) {
  // The larger ratio gives the smaller lift: a banner of 100 and a gap of 35 with ratios 1 and 1.5
  // give 135 / 1.5 = 90.
  float ratio = std::max(widthRatio, heightRatio);
  return ratio > 0 ? (bannerHeight + gap) / ratio : 0;
}

}  // namespace NimboKit::screen_fitting
