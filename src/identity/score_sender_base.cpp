/*
 * Adds up scores and amounts between sends and passes each sum to a direct submission, which ends
 * in the derived class's Submit. Scores and amounts have separate sums but share one clock, so
 * sending either starts the wait for both. The forced calls skip the cooldown check and restart
 * that clock.
 */
#include "identity/score_sender_base.h"

#include <utility>

#include "engine/time.h"

namespace identity {

ScoreSenderBase::ScoreSenderBase(ScoreSenderSetup setup, int maxTryCount)
    : setup_(std::move(setup)), throttle_(setup_.throttleSeconds, maxTryCount) {
  ResetCooldown();
}

void ScoreSenderBase::ResetCooldown() {
  // Backdated by a full cooldown, so the first submission need not wait one out.
  _timeLastSend = engine::Time::unscaledTime() - setup_._cooldown;
}

bool ScoreSenderBase::CooldownPassed() const {
  return engine::Time::unscaledTime() - _timeLastSend > setup_._cooldown;
}

void ScoreSenderBase::SubmitScoreCooldown(int32_t score, bool isNewRecord) {
  // With a 10 s cooldown and a send at 0 s, 4 points at 5 s are held and 2 more at 12 s send 6;
  // with _isIgnoreOnCooldown the 4 are dropped and 2 are sent.
  _scoreDelayed += score;
  if (CooldownPassed()) {
    _timeLastSend = engine::Time::unscaledTime();
    SubmitScore(std::exchange(_scoreDelayed, 0), isNewRecord);
  } else if (setup_._isIgnoreOnCooldown) {
    _scoreDelayed = 0;
  }
}

void ScoreSenderBase::SubmitAmountCooldown(int32_t amount, bool isNewRecord) {
  _amountDelayed += amount;
  if (CooldownPassed()) {
    _timeLastSend = engine::Time::unscaledTime();
    SubmitAmount(std::exchange(_amountDelayed, 0), isNewRecord);
  } else if (setup_._isIgnoreOnCooldown) {
    _amountDelayed = 0;
  }
}

void ScoreSenderBase::SubmitScoreCooldownForced(bool isNewRecord) {
  _timeLastSend = engine::Time::unscaledTime();
  if (_scoreDelayed > 0) SubmitScore(std::exchange(_scoreDelayed, 0), isNewRecord);
}

void ScoreSenderBase::SubmitScoreAmountCooldownForced(int32_t amount, bool isNewRecord) {
  _timeLastSend = engine::Time::unscaledTime();
  if (_scoreDelayed > 0) SubmitScoreAmount(std::exchange(_scoreDelayed, 0), amount, isNewRecord);
}

}  // namespace identity
