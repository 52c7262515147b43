#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Animator;
}

namespace progress {

// On the map's daily rewards button: pulses while a daily reward waits. Once a second it asks
// the schedule and sets its animator's state ("isRewardAvailable" or "Idle"); the pulse itself
// is a scale that follows the frame clock.
class DoScaleRewardsButton : public engine::Component {
 public:
  static constexpr float kPulseSeconds = 1.2f;
  static constexpr float kPulseScale = 0.12f;

  engine::Ref<engine::Animator> _animator;
  float _time = 0;
  bool isRewardAvailable = false;

  void Start() override;
  void Update() override;

 private:
  void Ask();
  engine::Vector3 restingScale_ = engine::Vector3::one();
  float pulseTime_ = 0;
};

// What a run cut short left of the rewards (a claim's coins, a spin's prize) is added at the
// map's start, before anything else can move the counters.
void RecoverRewardsCutShort();

}  // namespace progress
