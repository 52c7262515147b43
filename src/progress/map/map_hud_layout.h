#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace progress {

// Keeps the map's top bar at the top of the screen and its bottom row at the bottom, whatever
// the screen's shape (the canvas shows more than 540 x 960 on longer screens).
class MapHudLayout : public engine::Component {
 public:
  engine::Ref<engine::GameObject> top, bottom;

  void Fit();
  void Update() override;

 private:
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace progress
