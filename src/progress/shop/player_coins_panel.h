#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace progress::shop {

// A small display of the player's coins.
class PlayerCoinsPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> amount;

  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
  void Refresh();
};

}  // namespace progress::shop
