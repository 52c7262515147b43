/*
 * Aligns a UI element to the safe zone at Start and again after each late delay. Awake must run
 * first, as it records the element and the starting y. Align compares against that y to shift a
 * top-pinned element, and computes the rectangle of any other element afresh on each call.
 */
#include "kit/screen/safe_zone_mover.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/routines/coroutines.h"

namespace NimboKit {

namespace {
// Platforms report the safe area late on some devices: align again after these delays.
constexpr float kLateAlignDelays[] = {1, 3};
}  // namespace

void SafeZoneMover::Awake() {
  r = gameObject()->GetComponent<engine::UIElement>();
  canv = gameObject()->GetComponentInParent<engine::Canvas>();
  startOffsetTop = transform().localPosition.y;
  engine::Debug::Log(fmt::format("{} startOffsetTop = {}", gameObject()->name, startOffsetTop));
}

void SafeZoneMover::Start() {
  Align();
  // The delayed actions can outlive this component, so they hold a reference and do nothing when
  // it yields null.
  engine::Ref<SafeZoneMover> self(this);
  for (float delay : kLateAlignDelays) {
    Coroutines::ActionDelayed(
        [self] {
          if (SafeZoneMover* mover = self.get()) mover->Align();
        },
        delay);
  }
}

engine::Rect SafeZoneMover::safeArea() const {
  return engine::Screen::safeArea();
}

screen_fitting::SafeZone SafeZoneMover::Zone() const {
  return screen_fitting::SafeZoneOf(screen_fitting::CurrentScreen(), engine::Screen::CanvasSize());
}

void SafeZoneMover::Align() {
  engine::UIElement* element = r.get();
  if (!element) return;
  screen_fitting::SafeZone zone = Zone();
  engine::Vector3& position = element->transform().localPosition;
  if (anchoredTop) {
    engine::Debug::Log("AlignTop");
    // Moves only while y is still the starting value, so repeated calls do not add up: from -50
    // with a top offset of 80, the first call gives -130 and the next leaves it. If the offset was
    // 0 at first, a later call can still move the element.
    if (std::abs(position.y - startOffsetTop) < 0.0001f) position.y = startOffsetTop - zone.offsetTop;
    engine::Debug::Log(fmt::format("{} y = {}", gameObject()->name, position.y));
    return;
  }
  // Lower-left corner at (offsetLeft, offsetBot) from the canvas's lower-left corner; the
  // engine centres a rectangle on its position.
  engine::Vector2 canvas = engine::Screen::CanvasSize();
  element->size = {zone.width, zone.height};
  position.x = -canvas.x / 2 + zone.offsetLeft + zone.width / 2;
  position.y = -canvas.y / 2 + zone.offsetBot + zone.height / 2;
}

void SafeZoneMover::SetOffset(float offset) {
  // Takes back the previous offset and applies the new one: going from 10 to 30 lowers y by 20,
  // and repeating a value changes nothing.
  transform().localPosition.y += currOffset - offset;
  currOffset = offset;
}

}  // namespace NimboKit
