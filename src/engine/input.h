#pragma once

#include <algorithm>
#include <deque>

#include "engine/math.h"

namespace engine {

class Button;

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
  PointerEventType type;
  Vector2 screen;  // pixels, origin at the bottom left
};

// Pointer input (mouse as touch). Front ends and the sim queue events; the world applies
// them at the start of a frame. A press or release is seen for exactly one frame: the
// queue stops at each press or release, so the rest waits for the next frame.
class Input {
 public:
  static void Queue(PointerEvent event);
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector3 mousePosition();
  // Fingers on the screen: the pointer's press, or more when the front end reports several.
  static int touchCount() { return std::max(held_ ? 1 : 0, fingers_); }
  // The number of fingers a multi-touch screen reports touching now (0 when none).
  static void SetFingersTouching(int count) { fingers_ = count > 0 ? count : 0; }
  // The pointer is over an interface element that takes hits.
  static bool IsPointerOverUI();
  static bool hasPendingEvents() { return !queue_.empty() || backQueued_ || scrollQueued_ != 0; }

  // The back key (Android's back button, Escape on the desktop): queued by the front end or the
  // sim, seen for exactly one frame.
  static void QueueBack() { backQueued_ = true; }
  static bool GetBackDown() { return backThisFrame_; }

  // The mouse wheel: notches queued by the front end (positive: away from the player, which
  // scrolls content up into view), summed and seen for exactly one frame.
  static void QueueScroll(float notches) { scrollQueued_ += notches; }
  static float mouseScrollDelta() { return scrollThisFrame_; }

  // The press under way becomes a drag: releasing it no longer taps the button it began on.
  static void CancelPress();

  // Step 1 of a frame: applies queued events and runs button taps.
  static void ApplyQueued();
  static void Reset();

 private:
  static inline std::deque<PointerEvent> queue_;
  static inline Vector2 position_;
  static inline bool held_ = false;
  static inline int fingers_ = 0;
  static inline bool downThisFrame_ = false;
  static inline bool upThisFrame_ = false;
  static inline bool backQueued_ = false;
  static inline bool backThisFrame_ = false;
  static inline float scrollQueued_ = 0;
  static inline float scrollThisFrame_ = 0;
};

// The interface element under a canvas point that takes hits (topmost first), or null.
class UIElement;
UIElement* RaycastUI(Vector2 canvasPoint);

}  // namespace engine
