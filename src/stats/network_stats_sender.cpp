/*
 * Holds back result reports until the remote values and identifiers are in, then passes them to a
 * single sender. Each Submit method wraps its arguments in an action, which Enqueue either runs at
 * once or stores for the WaitConditions routine. AwakeSingleton enqueues the choice of sender
 * before any report can be made, and RunQueued repeats that choice before it drains the queue.
 * Once isConditionsReady_ is set, later reports skip the queue.
 */
#include "stats/network_stats_sender.h"

#include <utility>

#include "kit/nimbo_logger.h"

namespace stats {

void NetworkStatsSender::SetEnvironment(StatsSenderEnvironment environment) {
  next_ = std::move(environment);
}

void NetworkStatsSender::AwakeSingleton() {
  environment_ = next_;
  // Marked as no report, so queuedReports leaves it out. If the conditions already hold, it runs
  // right here.
  Enqueue([this] { ChooseSender(); }, false);
}

// An unset function counts as not met, so an environment that lacks one keeps the reports waiting.
bool NetworkStatsSender::ConditionsHold() const {
  return environment_.isRemoteUpdated && environment_.isRemoteUpdated() && environment_.isIdsDone &&
         environment_.isIdsDone();
}

bool NetworkStatsSender::IsOldScoring() const {
  return environment_.isOldScoring ? environment_.isOldScoring() : IS_OLD_SCORING_DEF;
}

int32_t NetworkStatsSender::SenderId() const {
  return environment_.senderId ? environment_.senderId() : SENDER_ID_DEFAULT;
}

size_t NetworkStatsSender::queuedReports() const {
  size_t count = 0;
  // The flag adds 0 or 1: the sender's choice and two reports waiting give 2.
  for (const Queued& queued : _queueRequests) count += queued.isReport;
  return count;
}

void NetworkStatsSender::ChooseSender() {
  // Makes repeated calls harmless: once there is a sender, it is kept. If makeSender returned
  // null, the next call tries again.
  if (sender_ || !environment_.makeSender) return;
  ScoreSenderKind kind = ChooseScoreSender(SenderId(), IsOldScoring());
  if (environment_.isLog) NimboLogger::Log(std::string("Score sender: ") + ToName(kind));
  sender_ = environment_.makeSender(kind);
  // The kind is stored only along with a real sender, so senderKind() stays empty as long as
  // sender() is null.
  if (!sender_) return;
  senderKind_ = kind;
  sender_->Init();
}

void NetworkStatsSender::RunQueued() {
  ChooseSender();
  while (!_queueRequests.empty()) {
    // Taken out of the queue before it runs, so a nested call can't run it twice. Both callers set
    // isConditionsReady_ first, so a report made inside an action runs at once instead of joining
    // the queue.
    Queued next = std::move(_queueRequests.front());
    _queueRequests.pop_front();
    next.action();
  }
}

void NetworkStatsSender::Enqueue(std::function<void()> action, bool isReport) {
  if (isConditionsReady_) return action();
  if (ConditionsHold()) {
    isConditionsReady_ = true;
    // Whatever waits goes first; the queue is empty unless its routine has not run yet.
    RunQueued();
    return action();
  }
  _queueRequests.push_back({std::move(action), isReport});
  // One routine serves the whole queue; later entries only join it.
  if (_isWaitQueue) return;
  _isWaitQueue = true;
  StartCoroutine(WaitConditions());
}

// Waits for the two conditions in turn. Enqueue may notice them first and drain the queue itself;
// this routine then finds it empty and just ends.
engine::Routine NetworkStatsSender::WaitConditions() {
  while (!environment_.isRemoteUpdated || !environment_.isRemoteUpdated()) co_await engine::NextFrame{};
  while (!environment_.isIdsDone || !environment_.isIdsDone()) co_await engine::NextFrame{};
  isConditionsReady_ = true;
  RunQueued();
  _isWaitQueue = false;
}

void NetworkStatsSender::EnqueueReport(std::function<void(identity::IScoreSender&)> report) {
  Enqueue(
      [this, report = std::move(report)] {
        // Looked up when the action runs, not when it is queued, because a waiting report is older
        // than the sender.
        if (sender_) report(*sender_);
      },
      true);
}

void NetworkStatsSender::SubmitScore(int32_t score, bool isNewRecord) {
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitScore(score, isNewRecord); });
}

void NetworkStatsSender::SubmitAmount(int32_t amount, bool isNewRecord) {
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitAmount(amount, isNewRecord); });
}

void NetworkStatsSender::SubmitScoreAmount(int32_t score, int32_t amount, bool isNewRecord) {
  EnqueueReport(
      [=](identity::IScoreSender& sender) { sender.SubmitScoreAmount(score, amount, isNewRecord); });
}

void NetworkStatsSender::SubmitCustomStats(const identity::CustomStats& stats, bool isNewRecord) {
  // The capture copies the stats, since the caller's object may be gone when a queued report runs.
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitCustomStats(stats, isNewRecord); });
}

void NetworkStatsSender::SubmitScoreCooldown(int32_t score, bool isNewRecord) {
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitScoreCooldown(score, isNewRecord); });
}

void NetworkStatsSender::SubmitAmountCooldown(int32_t amount, bool isNewRecord) {
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitAmountCooldown(amount, isNewRecord); });
}

void NetworkStatsSender::SubmitScoreCooldownForced(bool isNewRecord) {
  EnqueueReport([=](identity::IScoreSender& sender) { sender.SubmitScoreCooldownForced(isNewRecord); });
}

void NetworkStatsSender::SubmitScoreAmountCooldownForced(int32_t amount, bool isNewRecord) {
  EnqueueReport(
      [=](identity::IScoreSender& sender) { sender.SubmitScoreAmountCooldownForced(amount, isNewRecord); });
}

void NetworkStatsSender::OnApplicationPause(bool pause) {
  // Not queued: a pause before the sender exists is dropped.
  if (sender_) sender_->OnApplicationPause(pause);
}

}  // namespace stats
