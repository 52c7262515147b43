#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "kit/screen/screen_fitting.h"

namespace engine {
class Canvas;
class UIElement;
}  // namespace engine

namespace NimboKit {

// Moves an element pinned to the top of the screen down below the top cut-out, or fits any
// other element exactly into the safe area.
class SafeZoneMover : public engine::Component {
 public:
  // The element hangs from the top edge of the screen (its y is measured from there), so it
  // only moves down by the top offset; otherwise it covers the safe area.
  bool anchoredTop = false;
  float startOffsetTop = 0;
  engine::Ref<engine::UIElement> r;
  engine::Ref<engine::Canvas> canv;
  float currOffset = 0;

  void Awake() override;
  void Start() override;

  void Align();
  void SetOffset(float offset);

  float screenToRect() const { return Zone().screenToRect; }
  engine::Rect safeArea() const;
  float height() const { return Zone().height; }
  float width() const { return Zone().width; }
  float offsetTop() const { return Zone().offsetTop; }
  float offsetBot() const { return Zone().offsetBot; }
  float offsetLeft() const { return Zone().offsetLeft; }
  float offsetRight() const { return Zone().offsetRight; }

 private:
  screen_fitting::SafeZone Zone() const;
};

}  // namespace NimboKit
