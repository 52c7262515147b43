#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/wall_clock.h"
#include "popups/waiting_for_player.h"
#include "progress/rewards/lucky_spin_rewards.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace progress {

// The lucky wheel popup ("LuckySpinPopup(Clone)"): twelve sectors of coins and boosters, one free
// spin a day and paid spins for coins. The stop sector is drawn from the engine's seeded random
// generator when the spin starts, and the prize is on record from then on: it is given when the
// wheel stops, when the popup closes first, or at the next start after a crash.
class FortuneWheelManager : public engine::Component {
 public:
  static constexpr const char* kPendingGrantKey = "LuckySpinPendingGrant";
  static constexpr const char* kLastPrizeKey = "LuckySpinLastPrize";
  static constexpr float kSpinSeconds = 4;

  engine::Ref<engine::GameObject> PaidTurnButton, FreeTurnButton, Circle, NextTurnTimerWrapper;
  engine::Ref<engine::Text> DeltaCoinsText, CurrentCoinsText, NextFreeTurnTimerText;
  engine::Ref<engine::Image> CoinsDeltaImage;
  int32_t SpinCost = 25;
  int32_t boosterRewardCount = 2;
  std::vector<std::string> awardImage;     // 0 coin, 1 single ... 8 start bomb
  WheelSectors sectors = kDefaultSectors;  // Sector1 ... Sector12

  bool _isStarted = false;
  std::array<float, 12> _sectorsAngles{};
  float _finalAngle = 0, _startAngle = 0;
  float _currentLerpRotationTime = 0;
  int32_t _turnCost = 25;
  int32_t _currentCoinsAmount = 0, _previousCoinsAmount = 0;
  int32_t _timerMaxHours = 24, _timerMaxMinutes = 0, _timerMaxSeconds = 0;
  int32_t _timerRemainingHours = 0, _timerRemainingMinutes = 0, _timerRemainingSeconds = 0;
  engine::DateTime _nextFreeTurnTime;
  bool _isPaidTurnEnabled = true, _isFreeTurnEnabled = true;
  bool _isFreeTurnAvailable = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void TurnWheelButtonClick();
  void TurnWheelForFree();
  void TurnWheelForCoins();
  void TurnWheel(bool isFree);
  void SetNextFreeTime();
  void GiveAwardByAngle();
  void RewardCoins(LUCKY_SPIN_REWARDS award);
  void ShowTurnButtons();
  void UpdateFreeTurnTimer();
  void EnableButton(engine::GameObject* button);
  void DisableButton(engine::GameObject* button);
  void EnableFreeTurnButton();
  void DisableFreeTurnButton();
  void EnablePaidTurnButton();
  void DisablePaidTurnButton();
  void ShowFreeTurnButton();
  void ShowPaidTurnButton();
  void ButtonClickAudio();

  // The prize of the spin under way (none while idle).
  std::optional<LUCKY_SPIN_REWARDS> spinPrize() const { return spinPrize_; }

 private:
  int64_t PeriodSeconds() const;
  void Rotate();
  void ShowDelta(const std::string& text, int imageIndex);
  void CountBalance();
  engine::Routine HideDeltaLater();

  std::optional<LUCKY_SPIN_REWARDS> spinPrize_;
  std::optional<popups::SequenceHold> spinning_;
  float balanceCountTime_ = -1;  // seconds into the balance count; below 0: none running
};

}  // namespace progress
