#pragma once

#include <memory>
#include <optional>

#include "identity/key_handshake.h"
#include "identity/score_encryption.h"
#include "identity/score_sender_base.h"

namespace identity {

// Signed reports. A report made before the key pair exists waits for it (keeping the time it
// was made) and is then signed; it is never sent unsigned. Without any identifier a report is
// tried again 1 s later, up to three times, then dropped with an error. With a handshake
// environment, Init also delivers the run's key and pauses and resumes check that delivery.
class ScoreSenderEncrypted : public ScoreSenderBase {
 public:
  explicit ScoreSenderEncrypted(ScoreSenderSetup setup,
                                std::optional<HandshakeEnvironment> handshake = std::nullopt);
  ~ScoreSenderEncrypted() override;

  void Init() override;
  void OnApplicationPause(bool pause) override;

  // Null before Init.
  ScoreEncryption* se() { return se_.get(); }

  static constexpr int kRetries = 3;

 protected:
  void Submit(ScoreReport report) override;

 private:
  // `submittedAt`: the time of a report that waited for the key, which it keeps.
  void SubmitSigned(ScoreReport report, int retries, std::optional<int64_t> submittedAt);

  std::optional<HandshakeEnvironment> handshakeEnvironment_;
  std::unique_ptr<ScoreEncryption> se_;
  std::unique_ptr<KeyHandshake> handshake_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The same reports without a signature, sent at once through the throttle.
class ScoreSenderNew : public ScoreSenderBase {
 public:
  explicit ScoreSenderNew(ScoreSenderSetup setup);
  void Init() override { ResetCooldown(); }
  void OnApplicationPause(bool) override {}

 protected:
  void Submit(ScoreReport report) override;
};

}  // namespace identity
