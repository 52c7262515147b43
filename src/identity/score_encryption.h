#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "identity/handshake_status.h"
#include "identity/key_pair_maker.h"
#include "identity/report_query.h"

namespace identity {

// The run's signing of score reports: makes the key pair off the main thread, delivers the
// public key in a handshake and signs each report's parameters with the private key.
class ScoreEncryption {
 public:
  ScoreEncryption();
  ~ScoreEncryption();
  ScoreEncryption(const ScoreEncryption&) = delete;
  ScoreEncryption& operator=(const ScoreEncryption&) = delete;

  // The key pair and its encodings are ready (main thread).
  bool isInitializedKey() const { return key_ != nullptr; }
  // Runs `action` once the key exists: at once when it does, else when it arrives, in the
  // order given. Reports made before the key are thus signed, never sent unsigned.
  void ExecuteOnKey(std::function<void()> action);
  // Actions (reports, handshakes) waiting for the key.
  size_t waitingForKey() const { return waitingForKey_.size(); }

  const std::string& EncodedPublic() const;
  const std::string& EncodedPublicUrlFriendly() const;
  const std::string& keyXmlPub() const;

  // The URL-friendly Base64 signature (SHA-256, PKCS#1 v1.5) of `a`; empty without a key.
  std::string GetSignature(std::string_view a) const;
  // "P&signature=S" for the parameter text P.
  std::string SignedQuery(const std::string& parameters) const;

  HandshakeStatus handshakeStatus() const { return handshakeStatus_; }
  void set_handshakeStatus(HandshakeStatus status) { handshakeStatus_ = status; }
  // Sends the public key to `endpoint` (the whole key address without query) with the kit's
  // credentials. A newer handshake replaces a running one: an answer that comes for an
  // earlier one is ignored, so it cannot mark a later identity's key as delivered.
  void SendHandshake(const std::string& endpoint, std::string_view packageId, const ReportIdentifiers& ids);

 private:
  void OnKey(std::shared_ptr<const PublishedKey> key);

  std::shared_ptr<const PublishedKey> key_;
  std::vector<std::function<void()>> waitingForKey_;
  HandshakeStatus handshakeStatus_ = HandshakeStatus::NONE;
  std::shared_ptr<int> handshakeGeneration_;
  std::unique_ptr<KeyPairMaker> maker_;
};

}  // namespace identity
