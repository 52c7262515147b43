/*
 * Turns reports into request addresses and hands them to the shared throttle, either signed or
 * plain. The signed path runs from Submit through the key's waiting list to SubmitSigned, which
 * reads the context again, looks for identifiers and then signs. The plain path builds the query
 * and queues it in one step.
 */
#include "identity/score_sender_encrypted.h"

#include <utility>

#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace identity {

namespace {

constexpr int kEncryptedTryCount = 5;
constexpr int kUnsignedTryCount = 50;
// The wait before looking for identifiers again, not a delay between tries of a failed request.
constexpr float kRetryDelaySeconds = 1;

}  // namespace

ScoreSenderEncrypted::ScoreSenderEncrypted(ScoreSenderSetup setup,
                                           std::optional<HandshakeEnvironment> handshake)
    : ScoreSenderBase(std::move(setup), kEncryptedTryCount), handshakeEnvironment_(std::move(handshake)) {}

ScoreSenderEncrypted::~ScoreSenderEncrypted() {
  *alive_ = false;
  handshake_.reset();  // before the key it refers to
}

void ScoreSenderEncrypted::Init() {
  ResetCooldown();
  // A second Init rewinds the cooldown but keeps the key pair, so waiting actions and the
  // handshake's reference to it stay valid.
  if (se_) return;
  se_ = std::make_unique<ScoreEncryption>();
  if (!handshakeEnvironment_) return;
  handshake_ = std::make_unique<KeyHandshake>(*se_, *handshakeEnvironment_);
  handshake_->Start();
}

void ScoreSenderEncrypted::OnApplicationPause(bool pause) {
  if (handshake_) handshake_->OnApplicationPause(pause);
}

void ScoreSenderEncrypted::Submit(ScoreReport report) {
  if (!se_) Init();
  std::weak_ptr<bool> alive = alive_;
  // Read here and not inside the action, which may run much later, once the key exists.
  int64_t submittedAt = setup_.context().timestampSeconds;
  se_->ExecuteOnKey([this, alive, report = std::move(report), submittedAt]() mutable {
    // The weak pointer expires with the sender, so an action that outlives it does nothing.
    if (alive.lock()) SubmitSigned(std::move(report), kRetries, submittedAt);
  });
}

// With kRetries = 3 the identifiers are looked for at about 0, 1, 2 and 3 s; the fourth miss drops
// the report.
void ScoreSenderEncrypted::SubmitSigned(ScoreReport report, int retries, std::optional<int64_t> submittedAt) {
  ReportContext context = setup_.context();
  if (submittedAt) context.timestampSeconds = *submittedAt;
  if (HasAnyIdentifier(context.ids)) {
    throttle_.Send(setup_.reportEndpoint + "?" + se_->SignedQuery(BuildReportQuery(context, report)));
    return;
  }
  if (retries <= 0) {
    NimboLogger::LogError("Score NOT SENDED: No user ids.", false, true);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  Coroutines::ActionDelayed(
      [this, alive, report = std::move(report), retries]() mutable {
        // Passing no time means a retried report carries the time of the attempt that sends it.
        if (alive.lock()) SubmitSigned(std::move(report), retries - 1, std::nullopt);
      },
      kRetryDelaySeconds);
}

ScoreSenderNew::ScoreSenderNew(ScoreSenderSetup setup)
    : ScoreSenderBase(std::move(setup), kUnsignedTryCount) {}

void ScoreSenderNew::Submit(ScoreReport report) {
  throttle_.Send(setup_.reportEndpoint + "?" + BuildReportQuery(setup_.context(), report));
}

}  // namespace identity
