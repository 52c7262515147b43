#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/routine.h"
#include "identity/i_score_sender.h"
#include "kit/singleton_mono.h"
#include "stats/score_sender_choice.h"

namespace stats {

// What the gate waits on and how it makes the sender; given by whoever wires it.
struct StatsSenderEnvironment {
  std::function<bool()> isRemoteUpdated;  // this run's remote values have arrived
  std::function<bool()> isIdsDone;        // the device identifiers are collected
  std::function<int32_t()> senderId;      // remote cached "score_sender"
  std::function<bool()> isOldScoring;     // remote cached "is_use_old_score_submit"
  std::function<std::unique_ptr<identity::IScoreSender>(ScoreSenderKind)> makeSender;
  bool isLog = false;
};

// The one way the game reports results to the partner backend. Every report waits until this
// run's remote values and the identifiers are in; then the sender the remote values pick is
// made (once) and the waiting reports go to it in the order they were made, each exactly once.
// In a run whose remote values never come, reports wait for the rest of the run.
class NetworkStatsSender : public SingletonMono<NetworkStatsSender> {
 public:
  static constexpr const char* kName = "NetworkStatsSender";
  static constexpr int32_t SENDER_ID_DEFAULT = 0;
  static constexpr bool IS_OLD_SCORING_DEF = false;

  // The environment of the next sender made (set before the first instance()).
  static void SetEnvironment(StatsSenderEnvironment environment);

  void SubmitScore(int32_t score, bool isNewRecord);
  void SubmitAmount(int32_t amount, bool isNewRecord);
  void SubmitScoreAmount(int32_t score, int32_t amount, bool isNewRecord);
  void SubmitCustomStats(const identity::CustomStats& stats, bool isNewRecord);
  void SubmitScoreCooldown(int32_t score, bool isNewRecord);
  void SubmitAmountCooldown(int32_t amount, bool isNewRecord);
  void SubmitScoreCooldownForced(bool isNewRecord);
  void SubmitScoreAmountCooldownForced(int32_t amount, bool isNewRecord);

  bool IsOldScoring() const;
  int32_t SenderId() const;
  static int32_t GetScoreMultiplied(int32_t score) { return score; }

  // None until chosen.
  identity::IScoreSender* sender() const { return sender_.get(); }
  std::optional<ScoreSenderKind> senderKind() const { return senderKind_; }
  bool isConditionsReady() const { return isConditionsReady_; }
  // Reports waiting for the conditions (the sender's choice not counted).
  size_t queuedReports() const;

  void OnApplicationPause(bool pause) override;

 protected:
  void AwakeSingleton() override;

 private:
  void Enqueue(std::function<void()> action, bool isReport);
  // Queues a report for the chosen sender (dropped if none could be made).
  void EnqueueReport(std::function<void(identity::IScoreSender&)> report);
  // Chooses the sender, then runs what waited, in order.
  void RunQueued();
  bool ConditionsHold() const;
  void ChooseSender();
  engine::Routine WaitConditions();

  struct Queued {
    std::function<void()> action;
    bool isReport;
  };
  StatsSenderEnvironment environment_;
  std::unique_ptr<identity::IScoreSender> sender_;
  std::optional<ScoreSenderKind> senderKind_;
  bool isConditionsReady_ = false;
  bool _isWaitQueue = false;
  std::deque<Queued> _queueRequests;
  static inline StatsSenderEnvironment next_;
};

}  // namespace stats
