/*
 * Settles rewards left over from an earlier run, then animates the button from the schedule's
 * answer. Start recovers pending grants before CheckRewards and the first Ask. Update repeats Ask
 * each second and turns the cached answer into a scale in between.
 */
#include "progress/rewards/do_scale_rewards_button.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "progress/rewards/daily_rewards.h"
#include "progress/rewards/fortune_wheel_manager.h"
#include "progress/rewards/reward_grant.h"

namespace progress {

void RecoverRewardsCutShort() {
  RecoverPendingGrant(DailyRewards::kPendingGrantKey);
  RecoverPendingGrant(FortuneWheelManager::kPendingGrantKey);
}

void DoScaleRewardsButton::Start() {
  if (!_animator.get()) _animator = gameObject()->GetComponent<engine::Animator>();
  if (!_animator.get()) _animator = gameObject()->AddComponent<engine::Animator>();
  restingScale_ = transform().localScale;
  RecoverRewardsCutShort();
  DailyRewards::instance()->CheckRewards();
  Ask();
}

void DoScaleRewardsButton::Ask() {
  isRewardAvailable = DailyRewards::instance()->isRewardAwailable();
  const char* state = isRewardAvailable ? "isRewardAvailable" : "Idle";
  if (engine::Animator* animator = _animator.get(); animator && animator->state != state)
    animator->Play(state);
}

void DoScaleRewardsButton::Update() {
  _time += engine::Time::deltaTime();
  if (_time >= 1) {
    _time = 0;
    Ask();
  }
  if (!isRewardAvailable) {
    pulseTime_ = 0;
    transform().localScale = restingScale_;
    return;
  }
  pulseTime_ += engine::Time::deltaTime();
  // The wave goes from 0 to 1 and back in 1.2 seconds: at 0.6 the cosine is -1, the wave 1 and the
  // scale 1.12 times the resting one.
  float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * pulseTime_ / kPulseSeconds);
  transform().localScale = restingScale_ * (1 + kPulseScale * wave);
}

}  // namespace progress
