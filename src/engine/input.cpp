/*
 * Turns queued pointer events into per-frame flags and button presses. ApplyQueued hit-tests a
 * press through RaycastUI, remembers the button in pressedButton, and clicks it if the release
 * lands on the same one. CancelPress breaks that link in between.
 */
#include "engine/input.h"

#include <utility>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"

namespace engine {

namespace {
Ref<Button> pressedButton;

// A hit on a child, such as a label, counts for the button above it.
Button* ButtonOf(UIElement* element) {
  if (!element) return nullptr;
  return element->gameObject()->GetComponentInParent<Button>();
}
}  // namespace

UIElement* RaycastUI(Vector2 canvasPoint) {
  auto elements = UIElementsInDrawOrder();
  // Later elements are drawn on top, so the walk runs backwards.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    UIElement* element = *it;
    if (element->raycastTarget && element->CanvasRect().Contains(canvasPoint)) return element;
  }
  return nullptr;
}

void Input::Queue(PointerEvent event) {
  queue_.push_back(event);
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && downThisFrame_;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && held_;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && upThisFrame_;
}
Vector3 Input::mousePosition() {
  return {position_.x, position_.y, 0};
}

bool Input::IsPointerOverUI() {
  return RaycastUI(ScreenToCanvas(position_)) != nullptr;
}

void Input::ApplyQueued() {
  downThisFrame_ = false;
  upThisFrame_ = false;
  backThisFrame_ = std::exchange(backQueued_, false);
  scrollThisFrame_ = std::exchange(scrollQueued_, 0.0f);
  bool moved = false;
  // Down, Move and Up queued together take three calls: the first ends after Down, the second
  // applies Move and leaves Up queued, the third applies Up.
  while (!queue_.empty()) {
    PointerEvent event = queue_.front();
    // A real finger rests at its last position for a frame before it lifts or lands again.
    if (moved && event.type != PointerEventType::Move) return;
    queue_.pop_front();
    if (event.type == PointerEventType::Move) moved = true;
    position_ = event.screen;
    if (event.type == PointerEventType::Down) {
      held_ = true;
      downThisFrame_ = true;
      Button* button = ButtonOf(RaycastUI(ScreenToCanvas(position_)));
      pressedButton = button;
      if (button) button->PointerDown();
      return;
    }
    if (event.type == PointerEventType::Up) {
      held_ = false;
      upThisFrame_ = true;
      Button* pressed = pressedButton.get();
      // Cleared before the callbacks, so a CancelPress made from them finds no press to release
      // again.
      pressedButton = nullptr;
      if (pressed) {
        pressed->PointerUp();
        if (ButtonOf(RaycastUI(ScreenToCanvas(position_))) == pressed) pressed->Click();
      }
      return;
    }
  }
}

// held_ stays set, so the pointer still reads as down and its release is still seen.
void Input::CancelPress() {
  Button* pressed = pressedButton.get();
  pressedButton = nullptr;
  if (pressed) pressed->PointerUp();
}

void Input::Reset() {
  queue_.clear();
  held_ = downThisFrame_ = upThisFrame_ = backQueued_ = backThisFrame_ = false;
  scrollQueued_ = scrollThisFrame_ = 0;
  fingers_ = 0;
  position_ = {};
  // Forgets the press without calling PointerUp, unlike CancelPress.
  pressedButton = nullptr;
}

}  // namespace engine
