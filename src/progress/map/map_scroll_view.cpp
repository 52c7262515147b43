/*
 * Moves the map content by changing its local y, with each move clamped between LowestOffset and
 * HighestOffset. Update handles the wheel, then a press, a drag and finally the glide, while
 * ScrollTo runs a timed coroutine. The wheel, a press on the map and a new ScrollTo each stop a
 * running scroll and clear the speed, so two movements don't pull at the content together.
 */
#include "progress/map/map_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/time.h"
#include "popups/waiting_for_player.h"
#include "progress/map/ui_scroll_content.h"

namespace progress {

namespace {

float VisibleHeight() {
  return static_cast<float>(engine::Screen::height()) / engine::Screen::CanvasScale();
}

float PointerY() {
  engine::Vector3 screen = engine::Input::mousePosition();
  return engine::ScreenToCanvas({screen.x, screen.y}).y;
}

// A glide this slow has stopped.
constexpr float kStoppedSpeed = 5;

}  // namespace

float MapScrollView::Offset() const {
  const UIScrollContent* scrolled = content.get();
  return scrolled ? scrolled->transform().localPosition.y : 0;
}

// The bottom of the content at the bottom of the screen.
float MapScrollView::HighestOffset() const {
  return -VisibleHeight() / 2;
}

// The top of its pictures at the top of the screen.
float MapScrollView::LowestOffset() const {
  const UIScrollContent* scrolled = content.get();
  float pictures = scrolled ? scrolled->ContentHeight() - UIScrollContent::kTopMargin : 0;
  // The min keeps the range valid for std::clamp when the pictures are shorter than the screen.
  // With 960 visible and 600 of pictures, 480 - 600 = -120 would lie above the highest offset, so
  // -480 is used for both.
  return std::min(VisibleHeight() / 2 - pictures, HighestOffset());
}

void MapScrollView::SetOffset(float offset) {
  UIScrollContent* scrolled = content.get();
  if (!scrolled) return;
  scrolled->transform().localPosition.y = std::clamp(offset, LowestOffset(), HighestOffset());
}

float MapScrollView::OffsetCentring(float contentY) const {
  // A point at y 300 needs the offset -300 to land on the screen's centre at 0.
  return std::clamp(-contentY, LowestOffset(), HighestOffset());
}

void MapScrollView::ScrollTo(float offset) {
  if (scrolling_.running()) StopCoroutine(scrolling_);
  velocity_ = 0;
  scrolling_ = StartCoroutine(Scroll(std::clamp(offset, LowestOffset(), HighestOffset())));
}

engine::Routine MapScrollView::Scroll(float target) {
  popups::SequenceHold hold;
  float start = Offset();
  float step = engine::Time::fixedDeltaTime() / kScrollSeconds;
  for (float t = step; t <= 1; t += step) {
    SetOffset(start + (target - start) * t);
    co_await engine::NextFrame{};
  }
  // Adding up float steps may end just short of 1 or skip past it, so the last move sets the
  // target exactly.
  SetOffset(target);
}

bool MapScrollView::PressIsOnTheMap() const {
  engine::Vector3 screen = engine::Input::mousePosition();
  engine::UIElement* hit = engine::RaycastUI(engine::ScreenToCanvas({screen.x, screen.y}));
  const UIScrollContent* scrolled = content.get();
  // A press on a bar or popup element outside the content starts no drag.
  return !hit || (scrolled && hit->transform().IsChildOf(&scrolled->transform()));
}

void MapScrollView::Update() {
  float dt = engine::Time::unscaledDeltaTime();
  if (float notches = engine::Input::mouseScrollDelta(); notches != 0) {
    if (scrolling_.running()) StopCoroutine(scrolling_);
    velocity_ = 0;
    SetOffset(Offset() - notches * kWheelStep);
  }
  if (engine::Input::GetMouseButtonDown() && PressIsOnTheMap()) {
    if (scrolling_.running()) StopCoroutine(scrolling_);
    pressed_ = true;
    dragging_ = false;
    pressY_ = lastY_ = PointerY();
    velocity_ = 0;
    return;
  }
  if (pressed_ && engine::Input::GetMouseButton()) {
    float y = PointerY();
    if (!dragging_ && std::abs(y - pressY_) > kDragThreshold) {
      dragging_ = true;
      engine::Input::CancelPress();
    }
    if (dragging_) {
      SetOffset(Offset() + (y - lastY_));
      // A frame without elapsed time keeps the previous speed instead of dividing by zero.
      if (dt > 0) velocity_ = (y - lastY_) / dt;
    }
    lastY_ = y;
    return;
  }
  pressed_ = false;
  dragging_ = false;
  if (std::abs(velocity_) < kStoppedSpeed) {
    velocity_ = 0;
    return;
  }
  SetOffset(Offset() + velocity_ * dt);
  // Raising to the power of dt makes the slowdown independent of the frame rate: half a second
  // leaves 0.08^0.5, about 28% of the speed.
  velocity_ *= std::pow(1 - kGlideDecay, dt);
}

}  // namespace progress
