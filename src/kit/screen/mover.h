#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Canvas;
class UIElement;
}  // namespace engine

namespace NimboKit {

// Stretches an element (directly under its canvas) across the screen's width and lifts it so
// that its lower edge clears the banner strip at the bottom by `_bottomOffset` pixels.
class Mover : public engine::Component {
 public:
  engine::Ref<engine::Canvas> targetUiCanvas;
  engine::Ref<engine::UIElement> targetToMove;
  float _bottomOffset = 35;

  void Start() override;

 private:
  engine::Routine PlaceAfterAFrame();
  void Place();

  float _widthRatio = 1;
  float _heightRatio = 1;
  float _screenWidth = 0;
  float _screenHeight = 0;
};

}  // namespace NimboKit
