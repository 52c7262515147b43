#include "identity/score_encryption.h"

#include <utility>

#include "backend/nimbo_web_request.h"
#include "kit/crypto/enc_ext.h"
#include "kit/nimbo_logger.h"

namespace identity {

namespace {

const std::string kNoText;
constexpr int kHandshakeTryCount = 5;

}  // namespace

const char* HandshakeStatusName(HandshakeStatus status) {
  switch (status) {
    case HandshakeStatus::NONE:
      return "NONE";
    case HandshakeStatus::COMPLETED:
      return "COMPLETED";
    case HandshakeStatus::FAILED:
      return "FAILED";
    case HandshakeStatus::IN_PROGRESS:
      return "IN_PROGRESS";
  }
  return "NONE";
}

ScoreEncryption::ScoreEncryption() : handshakeGeneration_(std::make_shared<int>(0)) {
  maker_ = std::make_unique<KeyPairMaker>(
      [this](std::shared_ptr<const PublishedKey> key) { OnKey(std::move(key)); });
}

ScoreEncryption::~ScoreEncryption() = default;

void ScoreEncryption::OnKey(std::shared_ptr<const PublishedKey> key) {
  if (!key) return;  // logged by the maker; reports stay held, never sent unsigned
  key_ = std::move(key);
  std::vector<std::function<void()>> waiting;
  waiting.swap(waitingForKey_);
  for (auto& action : waiting) action();
}

void ScoreEncryption::ExecuteOnKey(std::function<void()> action) {
  if (isInitializedKey())
    action();
  else
    waitingForKey_.push_back(std::move(action));
}

const std::string& ScoreEncryption::EncodedPublic() const {
  return key_ ? key_->EncodedPublic : kNoText;
}

const std::string& ScoreEncryption::EncodedPublicUrlFriendly() const {
  return key_ ? key_->EncodedPublicUrlFriendly : kNoText;
}

const std::string& ScoreEncryption::keyXmlPub() const {
  return key_ ? key_->keyXmlPub : kNoText;
}

std::string ScoreEncryption::GetSignature(std::string_view a) const {
  if (!key_) return {};
  std::string signature = key_->pair->SignSha256(a);
  if (signature.empty()) return {};
  return EncExt::ToUrlFriendly(EncExt::ToStringBase64(signature));
}

std::string ScoreEncryption::SignedQuery(const std::string& parameters) const {
  return parameters + "&signature=" + GetSignature(parameters);
}

void ScoreEncryption::SendHandshake(const std::string& endpoint, std::string_view packageId,
                                    const ReportIdentifiers& ids) {
  handshakeStatus_ = HandshakeStatus::IN_PROGRESS;
  int generation = ++*handshakeGeneration_;
  std::weak_ptr<int> current = handshakeGeneration_;
  auto isCurrent = [current, generation] {
    auto latest = current.lock();
    return latest && *latest == generation;
  };
  std::string uri = endpoint + "?" + BuildHandshakeQuery(packageId, ids, EncodedPublicUrlFriendly());
  NimboWebRequest(
      uri, true,
      [this, isCurrent](const std::string& body) {
        if (!isCurrent()) return;
        handshakeStatus_ = HandshakeStatus::COMPLETED;
        NimboLogger::Log("[ScoreSend]: KeySend Responce: " + std::to_string(body.size()) + " bytes");
      },
      [this, isCurrent] {
        if (!isCurrent()) return;
        handshakeStatus_ = HandshakeStatus::FAILED;
        NimboLogger::Log("[ScoreSend]: KeySend FAILED");
      },
      kHandshakeTryCount, true);
}

}  // namespace identity
