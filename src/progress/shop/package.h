#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace progress::shop {

// The player's booster stocks, each as "x" and the count.
class Package : public engine::Component {
 public:
  engine::Ref<engine::Text> singleBreaker, rowBreaker, colBreaker, rainbowBreaker, ovenBreaker,
      beginFiveMoves, beginRainbow, beginBombBreaker;

  void Start() override { Refresh(); }
  void Refresh();
};

}  // namespace progress::shop
