#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "identity/report_query.h"
#include "identity/score_encryption.h"

namespace identity {

// What the handshake waits on and sends; given by whoever wires it.
struct HandshakeEnvironment {
  std::string endpoint;  // the key address, no query
  std::string packageId;
  std::function<ReportIdentifiers()> ids;
  std::function<bool()> isUseOldScoreSubmit;      // remote "is_use_old_score_submit"
  std::function<bool()> isCompanionAppInstalled;  // may a failed handshake be tried again
  std::function<bool()> isConsentSet;
  std::function<bool()> isIdsDone;
  std::function<bool()> isRemoteUpdated;
};

// Delivers the run's public key: once the preconditions hold after start-up, again one frame
// after each resume when the last delivery failed (and the companion app is there) or the
// user id changed meanwhile. A newer handshake replaces a waiting or running one.
class KeyHandshake {
 public:
  KeyHandshake(ScoreEncryption& se, HandshakeEnvironment environment);
  ~KeyHandshake();
  KeyHandshake(const KeyHandshake&) = delete;
  KeyHandshake& operator=(const KeyHandshake&) = delete;

  // Waits for the preconditions, records the user id and checks.
  void Start();
  void HandshakeCheck();
  void OnApplicationPause(bool pause);

  struct Wait;

 private:
  // Calls `done` once the key, consent, identifiers (bounded) and remote values (bounded) are in.
  void WaitForThings(std::function<void()> done);
  void Handshake();

  ScoreEncryption& se_;
  HandshakeEnvironment environment_;
  std::optional<std::string> useridLast;
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace identity
