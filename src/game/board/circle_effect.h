#pragma once

#include "engine/component.h"

namespace game {

// The touch circle: shows for a moment, then deactivates itself, which frees it in its pool.
class CircleEffect : public engine::Component {
 public:
  float lifetime = 0.3f;

  void OnEnable() override { elapsed_ = 0; }
  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game
