/*
 * Fits a panel's rectangle to the safe area and refits it when the screen or the banner changes.
 * Start finds the canvas and calls ApplySafeArea, which waits for a plausible screen size and then
 * lets Apply set the size and position and record the values used. Update compares live values
 * with those records and forces a new fit on a difference. The applied flag links these steps: it
 * blocks repeated fits and keeps Update idle until the first one.
 */
#include "kit/screen/safe_area_adjust.h"

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "kit/screen/banner_overlay.h"

namespace NimboKit {

namespace {
// In pixels; a screen narrower or lower than this is treated as not measured yet.
constexpr int kMeasuredScreenMinimum = 100;

bool SameInsets(const engine::ScreenInsets& a, const engine::ScreenInsets& b) {
  return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}
}  // namespace

void SafeAreaAdjust::Start() {
  // This also skips TriggerOthers, but another panel's TriggerOthers can still fit this one, since
  // it does not look at this flag.
  if (isDoNotAdjustSelf) return;
  if (!parentRectTransform.get()) parentRectTransform = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!parentRectTransform.get()) return;
  ApplySafeArea();
  if (isTriggerOthers) TriggerOthers(false);
}

void SafeAreaAdjust::Update() {
  if (!isSafeAreaApplied) return;
  bool changed = engine::Screen::width() != appliedWidth_ || engine::Screen::height() != appliedHeight_ ||
                 !SameInsets(engine::Screen::safeAreaInsets(), appliedInsets_) ||
                 BannerOverlay::BannerHeight() != appliedBanner_;
  if (changed) ApplySafeArea(true);
}

void SafeAreaAdjust::ApplySafeArea(bool isForced) {
  // Clearing the flag gets a forced call past the next check; an unforced call on a fitted panel
  // does nothing.
  if (isForced) isSafeAreaApplied = false;
  if (isSafeAreaApplied) return;
  if (engine::Screen::width() < kMeasuredScreenMinimum || engine::Screen::height() < kMeasuredScreenMinimum) {
    // The panel may be gone when the action runs, so it captures a reference instead of this. The
    // retry is unforced and repeats while the screen stays too small, but ends if another call has
    // fitted the panel meanwhile.
    engine::Ref<SafeAreaAdjust> self(this);
    Coroutines::ActionDelayed([self] {
      if (SafeAreaAdjust* panel = self.get()) panel->ApplySafeArea();
    });
    return;
  }
  if (!OwnRectangle()) {
    NimboLogger::Log("Can't adjust canvas on " + gameObject()->name);
    return;
  }
  Apply();
}

void SafeAreaAdjust::Apply() {
  engine::UIElement* rect = OwnRectangle();
  SafeOffsets offsets = GetOffsets();
  engine::Vector2 canvas = engine::Screen::CanvasSize();
  // Anchored to the whole canvas: lower-left corner moved by (left, bottom), upper-right by
  // (right, top). The engine centres a rectangle on its position, in canvas units.
  float left = -canvas.x / 2 + offsets.left, right = canvas.x / 2 + offsets.right;
  float bottom = -canvas.y / 2 + offsets.bottom, top = canvas.y / 2 + offsets.top;
  // On a canvas 1920 high, a top offset of -80 and a bottom offset of 40 give edges at 880 and
  // -920, so the height is 1800 and the centre y is -20.
  rect->size = {right - left, top - bottom};
  rect->transform().localPosition.x = (left + right) / 2;
  rect->transform().localPosition.y = (bottom + top) / 2;
  engine::Debug::Log(fmt::format("{} = ({}, {}) ({}, {}) L:{} R:{} B:{} T:{}", gameObject()->name,
                                 offsets.left, offsets.bottom, offsets.right, offsets.top, offsets.left,
                                 offsets.right, offsets.bottom, offsets.top));
  isSafeAreaApplied = true;
  appliedWidth_ = engine::Screen::width();
  appliedHeight_ = engine::Screen::height();
  appliedInsets_ = engine::Screen::safeAreaInsets();
  appliedBanner_ = BannerOverlay::BannerHeight();
}

SafeAreaAdjust::SafeOffsets SafeAreaAdjust::GetOffsets() const {
  screen_fitting::ScreenFacts screen = screen_fitting::CurrentScreen();
  engine::Vector2 canvas = engine::Screen::CanvasSize();
  SafeOffsets offsets = screen_fitting::SafeAreaOffsets(screen, canvas, BannerOverlay::BannerHeight());
  // Used only for the log, where dividing by it turns the top offset back into pixels.
  float ky = canvas.y / screen.height;
  engine::Debug::Log(fmt::format("top = {} + est: {} scle: {} RATIO: {} / {}", offsets.top,
                                 ky > 0 ? -offsets.top / ky : 0, ky, canvas.y, screen.height));
  return offsets;
}

void SafeAreaAdjust::TriggerOthers(bool isForced) {
  if (!engine::World::Exists()) return;
  // Collected before any fitting, because ApplySafeArea may start a delayed action, and that can
  // create a host object in the world being walked.
  std::vector<SafeAreaAdjust*> panels;
  for (const auto& object : engine::World::Current().objects()) {
    // Only root objects are searched, since a search from each child as well would find the same
    // panel several times.
    if (object->isDestroyed() || object->transform().parent()) continue;
    auto found = object->GetComponentsInChildren<SafeAreaAdjust>(/*includeInactive=*/true);
    panels.insert(panels.end(), found.begin(), found.end());
  }
  // A panel that has no canvas to measure against (one that never started) keeps its
  // authored rectangle; the others are adjusted all the same.
  for (SafeAreaAdjust* panel : panels) {
    if (!panel->parentRectTransform.get())
      panel->parentRectTransform = panel->gameObject()->GetComponentInParent<engine::Canvas>();
    if (!panel->parentRectTransform.get()) continue;
    if (isForced) panel->isSafeAreaApplied = false;
    panel->ApplySafeArea();
  }
}

engine::UIElement* SafeAreaAdjust::OwnRectangle() const {
  return gameObject()->GetComponent<engine::UIElement>();
}

}  // namespace NimboKit
