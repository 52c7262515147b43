#pragma once

#include <string>

#include "engine/component.h"

namespace game {

// The templates of short pooled effects, on one object kept across scenes.
class PoolObjects : public engine::Component {
 public:
  // The one instance, created on first use.
  static PoolObjects* instance();

  void Awake() override;

  std::string circleEffect;  // the circle shown where a swap starts and ends
};

}  // namespace game
