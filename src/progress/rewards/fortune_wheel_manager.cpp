/*
 * Runs a prize wheel whose outcome is settled before it turns. TurnWheel draws the sector, puts
 * the prize on record, takes the cost or restarts the free period, and raises _isStarted; Update
 * then eases the circle to _finalAngle through Rotate. When the turn ends, or OnDestroy comes
 * first, GiveAwardByAngle maps the stop angle back to a sector and RewardCoins pays the recorded
 * grant. Buttons, countdown and shown balance are refreshed from the same fields in Update.
 */
#include "progress/rewards/fortune_wheel_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "progress/coins.h"
#include "progress/rewards/free_spin_schedule.h"
#include "progress/rewards/reward_grant.h"

namespace progress {

namespace {

constexpr float kWholeTurns = 1800;  // five turns before the sector's own angle
constexpr float kBalanceCountSeconds = 0.5f;

// UTC throughout, so a change of time zone or daylight saving does not move the free spin.
engine::DateTime Now() {
  return engine::WallClock::Current().UtcNow();
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The smootherstep of the spin's progress, limited to [0, 1].
float Ease(float p) {
  return std::clamp(p * p * p * (p * (6 * p - 15) + 10), 0.0f, 1.0f);
}

}  // namespace

void FortuneWheelManager::Start() {
  // A spin a crash cut short is paid before the balance is read.
  RecoverPendingGrant(kPendingGrantKey);
  _currentCoinsAmount = _previousCoinsAmount = CoinBalance();
  _turnCost = SpinCost;
  if (engine::Text* text = CurrentCoinsText.get()) text->text = std::to_string(_currentCoinsAmount);
  if (engine::Text* text = DeltaCoinsText.get()) SetShown(text->gameObject(), false);
  if (_isFreeTurnEnabled) {
    // Must come before SetNextFreeTime, which takes a missing time as now and would make a first
    // player wait a whole period.
    EnsureLastFreeTurnTime(Now());
    SetNextFreeTime();
  } else {
    SetShown(NextTurnTimerWrapper.get(), false);
  }
  ShowTurnButtons();
  if (_isFreeTurnEnabled) UpdateFreeTurnTimer();
}

int64_t FortuneWheelManager::PeriodSeconds() const {
  return int64_t{_timerMaxHours} * 3600 + int64_t{_timerMaxMinutes} * 60 + _timerMaxSeconds;
}

// Works out the due time from the stored last spin and clears the available flag;
// UpdateFreeTurnTimer raises it on its next call if the spin is already due.
void FortuneWheelManager::SetNextFreeTime() {
  _timerRemainingHours = _timerMaxHours;
  _timerRemainingMinutes = _timerMaxMinutes;
  _timerRemainingSeconds = _timerMaxSeconds;
  engine::DateTime now = Now();
  _nextFreeTurnTime = NextFreeTurnTime(LastFreeTurnTime().value_or(now), now, PeriodSeconds());
  _isFreeTurnAvailable = false;
}

void FortuneWheelManager::Update() {
  ShowTurnButtons();
  if (_isFreeTurnEnabled) UpdateFreeTurnTimer();
  CountBalance();
  if (_isStarted) Rotate();
}

// One frame of the spin. Without a circle, time alone ends it, because _startAngle then stands in
// for the angle and differs from _finalAngle.
void FortuneWheelManager::Rotate() {
  _currentLerpRotationTime += engine::Time::deltaTime();
  engine::GameObject* circle = Circle.get();
  float angle = circle ? circle->transform().localEulerZ : _startAngle;
  if (_currentLerpRotationTime <= kSpinSeconds && angle != _finalAngle) {
    float eased = Ease(_currentLerpRotationTime / kSpinSeconds);
    if (circle) circle->transform().localEulerZ = _startAngle + (_finalAngle - _startAngle) * eased;
    return;
  }
  _currentLerpRotationTime = kSpinSeconds;
  _isStarted = false;
  // fmod keeps the sign, so -1830 becomes -30 and -2160 becomes zero; the next spin starts from
  // this angle.
  _startAngle = std::fmod(_finalAngle, 360.0f);
  if (circle) circle->transform().localEulerZ = _startAngle;
  GiveAwardByAngle();
  StartCoroutine(HideDeltaLater());
  spinning_.reset();
}

void FortuneWheelManager::OnDestroy() {
  // Closed mid-spin: the prize is the player's all the same.
  if (_isStarted) {
    _isStarted = false;
    // The rest of the turn is skipped, but _startAngle must still hold the stop angle, as
    // GiveAwardByAngle reads it from there.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
  }
  spinning_.reset();
}

void FortuneWheelManager::TurnWheelButtonClick() {
  if (_isStarted) return;
  if (_isFreeTurnAvailable) {
    TurnWheel(true);
  } else if (_isPaidTurnEnabled && CoinBalance() >= _turnCost) {
    TurnWheel(false);
  }
}

void FortuneWheelManager::TurnWheelForFree() {
  if (_isFreeTurnAvailable) TurnWheel(true);
}

void FortuneWheelManager::TurnWheelForCoins() {
  if (_isPaidTurnEnabled) TurnWheel(false);
}

void FortuneWheelManager::TurnWheel(bool isFree) {
  if (_isStarted) return;  // taps during a spin do nothing
  if (isFree && !_isFreeTurnAvailable) return;
  // The wheel's balance may be stale (coins came in meanwhile): the store decides.
  if (!isFree && CoinBalance() < _turnCost) {
    NimboLogger::Log("FortuneWheel: a paid spin needs more coins than the player has");
    return;
  }
  _currentLerpRotationTime = 0;
  // The angles are 30, 60 ... 360. A draw of 4 gives 150 and a final angle of -1950, whose
  // remainder of -150 is index 7, Sector8.
  for (size_t k = 0; k < _sectorsAngles.size(); ++k) _sectorsAngles[k] = 30.0f * static_cast<float>(k + 1);
  int drawn = engine::Random::Shared().Range(0, static_cast<int>(_sectorsAngles.size()));
  _finalAngle = -(_sectorsAngles[static_cast<size_t>(drawn)] + kWholeTurns);
  std::optional<int> sector = SectorAtAngle(static_cast<int32_t>(std::fmod(_finalAngle, 360.0f)));
  spinPrize_ = sector ? std::optional(sectors[static_cast<size_t>(*sector)]) : std::nullopt;
  _isStarted = true;
  spinning_.emplace();
  _previousCoinsAmount = _currentCoinsAmount;

  // The spin and its prize are on record before any counter moves (see RecordPendingGrant).
  if (spinPrize_) {
    PendingGrant grant = PrizeGrant(*spinPrize_, boosterRewardCount);
    // A paid spin's coin prize comes on top of the balance its cost leaves.
    std::optional<int32_t> before;
    // With 100 coins and a cost of 25, `before` is 75. If the run ends once the coins are spent,
    // the next start finds 75 and adds the prize; if it ends before that, it finds 100 and drops
    // the record, so neither cost nor prize applies.
    if (!isFree && grant.counter == GrantedCounter::Coins) before = std::max(0, CoinBalance() - _turnCost);
    RecordPendingGrant(kPendingGrantKey, grant, before);
  }
  if (isFree) {
    // Stored first, because SetNextFreeTime reads the stored time back.
    StoreLastFreeTurnTime(Now());
    SetNextFreeTime();
  }
  // One save covers both the prize's record and the free-spin time, and it comes before SpendCoins
  // touches the balance.
  engine::PlayerPrefs::Save();
  if (isFree) return;

  SpendCoins(_turnCost);
  _currentCoinsAmount = CoinBalance();
  ShowDelta(fmt::format("-{}", _turnCost), 0);
  popups::PlayCue("CoinPayAudio");
  StartCoroutine(HideDeltaLater());
  balanceCountTime_ = 0;
}

// Expects _startAngle to hold the resting angle, a whole multiple of 30 in (-360, 0], so the cast
// to an integer loses nothing.
void FortuneWheelManager::GiveAwardByAngle() {
  std::optional<int> sector = SectorAtAngle(static_cast<int32_t>(_startAngle));
  if (!sector) {
    NimboLogger::Log("FortuneWheel: the wheel stopped between sectors");
    CompletePendingGrant(kPendingGrantKey);
    return;
  }
  RewardCoins(sectors[static_cast<size_t>(*sector)]);
}

// The amount paid and shown comes from the record; `award` picks the picture, the stored name and
// whether the balance counts up. With nothing on record, nothing is paid.
void FortuneWheelManager::RewardCoins(LUCKY_SPIN_REWARDS award) {
  spinPrize_.reset();
  std::optional<PendingGrant> grant = CompletePendingGrant(kPendingGrantKey);
  if (!grant) {
    NimboLogger::Log("Default award");
    return;
  }
  engine::PlayerPrefs::SetString(kLastPrizeKey, std::string(ToName(award)));
  engine::PlayerPrefs::Save();
  ShowDelta(fmt::format("+{}", grant->amount), AwardImageIndex(award));
  if (IsCoinPrize(award)) {
    // _previousCoinsAmount keeps the total from before the prize, so CountBalance climbs from
    // there.
    _currentCoinsAmount = CoinBalance();
    balanceCountTime_ = 0;
  }
  popups::PlayCue("CoinAddAudio");
}

void FortuneWheelManager::ShowDelta(const std::string& text, int imageIndex) {
  if (engine::Text* delta = DeltaCoinsText.get()) {
    delta->text = text;
    SetShown(delta->gameObject(), true);
  }
  if (engine::Image* image = CoinsDeltaImage.get(); image && imageIndex < static_cast<int>(awardImage.size()))
    image->sprite = awardImage[static_cast<size_t>(imageIndex)];
}

// The routine started with the cost wakes one second into the four-second spin and ends without
// hiding anything; the one started when the wheel stops hides the prize unless another spin has
// begun.
engine::Routine FortuneWheelManager::HideDeltaLater() {
  co_await engine::WaitForSeconds{1};
  // A later change of the delta (the prize after the cost) shows its own second.
  if (_isStarted) co_return;
  if (engine::Text* delta = DeltaCoinsText.get()) SetShown(delta->gameObject(), false);
}

// Moves the shown total in a straight line over half a second: going from 100 to 75, a quarter
// second in, the share is 0.5 and 87.5 rounds to 88. At the full share both totals become equal
// and the count stops.
void FortuneWheelManager::CountBalance() {
  if (balanceCountTime_ < 0) return;
  balanceCountTime_ += engine::Time::deltaTime();
  float share = std::min(1.0f, balanceCountTime_ / kBalanceCountSeconds);
  auto shown = static_cast<int64_t>(std::lround(
      _previousCoinsAmount + static_cast<double>(_currentCoinsAmount - _previousCoinsAmount) * share));
  if (engine::Text* text = CurrentCoinsText.get()) text->text = std::to_string(shown);
  if (share < 1) return;
  _previousCoinsAmount = _currentCoinsAmount;
  balanceCountTime_ = -1;
}

// A free spin that is due takes the place of the paid button. Once it is used, SetNextFreeTime has
// cleared the flag, so the rest of the method decides while the wheel turns.
void FortuneWheelManager::ShowTurnButtons() {
  if (_isFreeTurnAvailable && _isFreeTurnEnabled) {
    ShowFreeTurnButton();
    if (_isStarted)
      DisableFreeTurnButton();
    else
      EnableFreeTurnButton();
    return;
  }
  if (!_isPaidTurnEnabled) {
    SetShown(FreeTurnButton.get(), false);
    SetShown(PaidTurnButton.get(), false);
    return;
  }
  ShowPaidTurnButton();
  // Hidden while the wheel turns and while the coins do not cover a spin.
  SetShown(PaidTurnButton.get(), !_isStarted && CoinBalance() >= _turnCost);
}

// This method only raises the flag; SetNextFreeTime clears it.
void FortuneWheelManager::UpdateFreeTurnTimer() {
  if (_isFreeTurnAvailable) return;
  int64_t left = SecondsUntil(_nextFreeTurnTime, Now());
  // Whole days count into the hours, so a wait of a day or more never reads as ready.
  _timerRemainingHours = static_cast<int32_t>(left / 3600);
  // 90061 seconds left reads 25:01:01.
  _timerRemainingMinutes = static_cast<int32_t>(left / 60 % 60);
  _timerRemainingSeconds = static_cast<int32_t>(left % 60);
  engine::Text* text = NextFreeTurnTimerText.get();
  if (left > 0) {
    if (text)
      text->text = fmt::format("{} {:02}:{:02}:{:02}", popups::PlayerText("txt_next_free_turn"),
                               _timerRemainingHours, _timerRemainingMinutes, _timerRemainingSeconds);
    return;
  }
  if (text) text->text = popups::PlayerText("txt_next_free_turn") + " " + popups::PlayerText("txt_ready");
  _isFreeTurnAvailable = true;
}

// A null object or one without a Button is left alone, here and in DisableButton.
void FortuneWheelManager::EnableButton(engine::GameObject* button) {
  if (auto* face = button ? button->GetComponent<engine::Button>() : nullptr) face->interactable = true;
}

void FortuneWheelManager::DisableButton(engine::GameObject* button) {
  if (auto* face = button ? button->GetComponent<engine::Button>() : nullptr) face->interactable = false;
}

void FortuneWheelManager::EnableFreeTurnButton() {
  EnableButton(FreeTurnButton.get());
}

void FortuneWheelManager::DisableFreeTurnButton() {
  DisableButton(FreeTurnButton.get());
}

void FortuneWheelManager::EnablePaidTurnButton() {
  EnableButton(PaidTurnButton.get());
}

void FortuneWheelManager::DisablePaidTurnButton() {
  DisableButton(PaidTurnButton.get());
}

void FortuneWheelManager::ShowFreeTurnButton() {
  SetShown(FreeTurnButton.get(), true);
  SetShown(PaidTurnButton.get(), false);
}

void FortuneWheelManager::ShowPaidTurnButton() {
  SetShown(PaidTurnButton.get(), true);
  SetShown(FreeTurnButton.get(), false);
}

void FortuneWheelManager::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

}  // namespace progress
