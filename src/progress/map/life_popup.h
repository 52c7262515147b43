#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace progress {

// The life popup ("LifePopup(Clone)"): the lives left, the time until the next one, and a
// refill of every missing life for coins.
class LifePopup : public engine::Component {
 public:
  engine::Ref<engine::Text> lifeRemain, recoveryCost, nextLife;
  engine::Ref<engine::GameObject> recoveryButton;
  int32_t cost = 0;

  void Start() override;
  void Update() override;
  void RecoveryButtonClick();
  void ButtonClickAudio();

 private:
  void ShowFull();
};

}  // namespace progress
