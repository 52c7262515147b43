#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace progress {

class UIScrollContent;

// Scrolls the map's content up and down: by dragging it (a drag that moves far enough no longer
// taps the level button it began on, and it glides on a little when let go), by the mouse wheel,
// and smoothly to a given place. The content never leaves the screen uncovered.
class MapScrollView : public engine::Component {
 public:
  // A press that moves this far (canvas units) becomes a drag.
  static constexpr float kDragThreshold = 12;
  static constexpr float kWheelStep = 120;
  // The glide after a drag loses this share of its speed every second.
  static constexpr float kGlideDecay = 0.92f;
  static constexpr float kScrollSeconds = 1.0f;

  engine::Ref<UIScrollContent> content;

  // The content's offset (its local y) now, and the offsets it may take on a screen this tall.
  float Offset() const;
  float LowestOffset() const;
  float HighestOffset() const;
  // Puts the content at `offset` (brought into range) at once.
  void SetOffset(float offset);
  // The offset that centres a point of the content on the screen.
  float OffsetCentring(float contentY) const;
  // Glides there in about a second, one physics step at a time.
  void ScrollTo(float offset);
  bool scrolling() const { return scrolling_.running(); }

  void Update() override;

 private:
  engine::Routine Scroll(float target);
  bool PressIsOnTheMap() const;

  bool pressed_ = false;
  bool dragging_ = false;
  float pressY_ = 0;
  float lastY_ = 0;
  float velocity_ = 0;  // canvas units a second
  engine::Coroutine scrolling_;
};

}  // namespace progress
