/*
 * Places a UI element above the banner strip once, one frame after Start. Start fills in missing
 * references and records how many screen pixels a canvas unit covers on each axis; Place then uses
 * those ratios with the banner height of that moment.
 */
#include "kit/screen/mover.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/screen/banner_overlay.h"
#include "kit/screen/screen_fitting.h"

namespace NimboKit {

void Mover::Start() {
  if (!targetToMove.get()) targetToMove = gameObject()->GetComponent<engine::UIElement>();
  if (!targetUiCanvas.get()) targetUiCanvas = gameObject()->GetComponentInParent<engine::Canvas>();
  _screenWidth = static_cast<float>(engine::Screen::width());
  _screenHeight = static_cast<float>(engine::Screen::height());
  engine::Vector2 canvas = engine::Screen::CanvasSize();
  _widthRatio = _screenWidth / canvas.x;
  _heightRatio = _screenHeight / canvas.y;
  StartCoroutine(PlaceAfterAFrame());
}

engine::Routine Mover::PlaceAfterAFrame() {
  co_await engine::NextFrame{};
  Place();
}

void Mover::Place() {
  engine::UIElement* target = targetToMove.get();
  if (!target) return;
  float lift = screen_fitting::LiftAboveBanner(BannerOverlay::BannerHeight(), _bottomOffset, _widthRatio,
                                               _heightRatio);
  engine::Vector2 canvas = engine::Screen::CanvasSize();
  float height = target->size.y;
  target->size.x = canvas.x;
  target->transform().localPosition.x = 0;
  // Canvas y is measured from the centre: with a canvas 1920 high, a lift of 35 and an element 100
  // high, y is -960 + 35 + 50 = -875.
  target->transform().localPosition.y = -canvas.y / 2 + lift + height / 2;
}

}  // namespace NimboKit
