#pragma once

#include <functional>
#include <memory>
#include <string>

#include "identity/i_score_sender.h"
#include "identity/report_query.h"
#include "identity/report_throttle.h"

namespace identity {

// What every sender reads: the report address and the fields of the moment.
struct ScoreSenderSetup {
  std::string reportEndpoint;              // full address of the report path, no query
  std::function<ReportContext()> context;  // package, version, identifiers, now, consent
  std::function<double()> throttleSeconds = [] { return 1.0; };
  double _cooldown = 10;
  bool _isIgnoreOnCooldown = false;
};

// The cooldown submissions shared by the senders; the four direct submissions go to Submit.
class ScoreSenderBase : public IScoreSender {
 public:
  ScoreSenderBase(ScoreSenderSetup setup, int maxTryCount);

  void SubmitScore(int32_t score, bool isNewRecord) override {
    Submit({score, std::nullopt, isNewRecord, {}});
  }
  void SubmitAmount(int32_t amount, bool isNewRecord) override {
    Submit({std::nullopt, amount, isNewRecord, {}});
  }
  void SubmitScoreAmount(int32_t score, int32_t amount, bool isNewRecord) override {
    Submit({score, amount, isNewRecord, {}});
  }
  void SubmitCustomStats(const CustomStats& stats, bool isNewRecord) override {
    Submit({std::nullopt, std::nullopt, isNewRecord, stats});
  }
  void SubmitScoreCooldown(int32_t score, bool isNewRecord) override;
  void SubmitAmountCooldown(int32_t amount, bool isNewRecord) override;
  void SubmitScoreCooldownForced(bool isNewRecord) override;
  void SubmitScoreAmountCooldownForced(int32_t amount, bool isNewRecord) override;

  size_t queuedRequests() const { return throttle_.queued(); }

 protected:
  virtual void Submit(ScoreReport report) = 0;
  // Resets the cooldown clock as Init does.
  void ResetCooldown();

  ScoreSenderSetup setup_;
  ReportThrottle throttle_;

 private:
  bool CooldownPassed() const;

  double _timeLastSend = 0;
  int32_t _scoreDelayed = 0;
  int32_t _amountDelayed = 0;
};

}  // namespace identity
