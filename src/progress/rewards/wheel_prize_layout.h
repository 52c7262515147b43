#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Transform;
}

namespace progress {

// Keeps the prize pictures and amounts of the wheel's sectors over their sectors as the wheel
// turns; they stay upright so that they can be read at any angle. Sector k (0 for Sector1) lies
// 30 k degrees clockwise from the top of the wheel at rest.
class WheelPrizeLayout : public engine::Component {
 public:
  struct Mark {
    engine::Ref<engine::GameObject> object;
    int sector = 0;
    float radius = 0;
  };
  engine::Ref<engine::GameObject> wheel;  // the turning picture
  std::vector<Mark> marks;

  void Start() override { Place(); }
  void Update() override { Place(); }
  void Place();
};

}  // namespace progress
