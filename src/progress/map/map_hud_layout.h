#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class UIElement;
}  // namespace engine

namespace progress {

// Keeps the map's top bar at the top of the screen and its bottom row at the bottom, whatever
// the screen's shape (the canvas shows more than 540 x 960 on longer screens). With a safe-area
// panel as their parent they keep to its edges, clear of notches and system bars.
class MapHudLayout : public engine::Component {
 public:
  engine::Ref<engine::GameObject> top, bottom;
  engine::Ref<engine::UIElement> safeArea;

  void Fit();
  void Update() override;
};

}  // namespace progress
