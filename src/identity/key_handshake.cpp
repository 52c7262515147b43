#include "identity/key_handshake.h"

#include <utility>

#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace identity {

namespace {

constexpr float kCheckEvery = 0.1f;
constexpr float kIdsBudget = 0.5f;
constexpr float kRemoteWaitSeconds = 3;

}  // namespace

// One wait through the preconditions, dropped when a newer one begins or the handshake ends.
struct KeyHandshake::Wait {
  enum class Stage { Key, Consent, Ids, Remote };
  KeyHandshake* owner;
  std::weak_ptr<int> generation;
  int mine;
  std::function<void()> done;
  Stage stage = Stage::Key;
  float idsBudget = kIdsBudget;
  float remoteWaitEnds = 0;

  bool Current() const {
    auto latest = generation.lock();
    return latest && *latest == mine;
  }
  // Moves through the stages as far as their conditions hold; the delay before the next
  // look, or nothing when the wait is over.
  std::optional<float> Advance();
};

std::optional<float> KeyHandshake::Wait::Advance() {
  const HandshakeEnvironment& env = owner->environment_;
  if (stage == Stage::Key) {
    if (!owner->se_.isInitializedKey()) return kCheckEvery;
    stage = Stage::Consent;
  }
  if (stage == Stage::Consent) {
    if (!env.isConsentSet()) return kCheckEvery;
    stage = Stage::Ids;
  }
  if (stage == Stage::Ids) {
    // The budget shrinks by the frame's length, not by the time waited.
    idsBudget -= engine::Time::unscaledDeltaTime();
    if (!env.isIdsDone() && idsBudget > 0) return kCheckEvery;
    stage = Stage::Remote;
    remoteWaitEnds = engine::Time::unscaledTime() + kRemoteWaitSeconds;
  }
  if (!env.isRemoteUpdated() && engine::Time::unscaledTime() < remoteWaitEnds) return 0.0f;
  return std::nullopt;
}

namespace {

void Poll(const std::shared_ptr<KeyHandshake::Wait>& wait, float delay);

}  // namespace

KeyHandshake::KeyHandshake(ScoreEncryption& se, HandshakeEnvironment environment)
    : se_(se), environment_(std::move(environment)) {}

KeyHandshake::~KeyHandshake() = default;

void KeyHandshake::Start() {
  WaitForThings([this] {
    if (!useridLast) useridLast = environment_.ids().UserId;
    HandshakeCheck();
  });
}

void KeyHandshake::WaitForThings(std::function<void()> done) {
  auto wait = std::make_shared<Wait>(Wait{this, generation_, *generation_, std::move(done)});
  Poll(wait, 0);
}

namespace {

void Poll(const std::shared_ptr<KeyHandshake::Wait>& wait, float delay) {
  Coroutines::ActionDelayed(
      [wait] {
        if (!wait->Current()) return;
        std::optional<float> next = wait->Advance();
        if (next) return Poll(wait, *next);
        NimboLogger::Log("[ScoreSend]: Waiting for set ids DONE.");
        wait->done();
      },
      delay);
}

}  // namespace

void KeyHandshake::HandshakeCheck() {
  std::string current = environment_.ids().UserId;
  if (!useridLast) useridLast = current;
  if (*useridLast != current) {
    NimboLogger::Log("[ScoreSend]: UserId has changed! Sendig new key...");
    useridLast = current;
    se_.set_handshakeStatus(HandshakeStatus::NONE);
    Handshake();
  } else if (se_.handshakeStatus() == HandshakeStatus::FAILED) {
    if (environment_.isCompanionAppInstalled()) Handshake();
  } else if (se_.handshakeStatus() == HandshakeStatus::NONE) {
    Handshake();
  }
}

void KeyHandshake::Handshake() {
  ++*generation_;  // a waiting handshake gives way to this one
  if (environment_.isUseOldScoreSubmit()) return;
  se_.set_handshakeStatus(HandshakeStatus::IN_PROGRESS);
  WaitForThings(
      [this] { se_.SendHandshake(environment_.endpoint, environment_.packageId, environment_.ids()); });
}

void KeyHandshake::OnApplicationPause(bool pause) {
  if (pause) {
    useridLast = environment_.ids().UserId;
    return;
  }
  std::weak_ptr<int> alive = generation_;
  Coroutines::ActionDelayed([this, alive] {
    if (alive.lock()) HandshakeCheck();
  });
}

}  // namespace identity
