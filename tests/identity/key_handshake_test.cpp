/*
 * Drives a key handshake against a local devserver and counts the requests that reach
 * /post/game-key. The lambdas passed in Begin read the fixture's fields whenever they are called,
 * so a test changes a precondition in the middle of a run by assigning a field. Simulated time is
 * then stepped, with or without a pause, and the request count is compared with the status held by
 * the encryption object.
 */
#include "identity/key_handshake.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/backend_test.h"

namespace {

// The handshake against a devserver, with every precondition a switch of the test.
class KeyHandshakeTest : public backend_test::BackendTest {
 protected:
  // Fields that must hold from the very start have to be set before this call, because it ends by
  // starting the handshake.
  void Begin(std::string script = {}) {
    StartServer(std::move(script));
    identity::HandshakeEnvironment environment;
    environment.endpoint = server_->url() + "/post/game-key";
    environment.packageId = "com.crumblix.game";
    environment.ids = [this] { return ids_; };
    environment.isUseOldScoreSubmit = [this] { return oldSubmit_; };
    environment.isCompanionAppInstalled = [this] { return companionApp_; };
    environment.isConsentSet = [this] { return consentSet_; };
    // These two conditions hold from the start, so no test here waits on them.
    environment.isIdsDone = [] { return true; };
    environment.isRemoteUpdated = [] { return true; };
    handshake_ = std::make_unique<identity::KeyHandshake>(encryption_, environment);
    handshake_->Start();
  }
  size_t Handshakes() const { return RequestsTo("/post/game-key"); }
  // Stepping one second first matters: before a handshake begins the status is NONE, which also
  // differs from IN_PROGRESS, so the wait alone could end before anything was sent.
  void Settle() {
    StepFor(1);
    StepUntil([&] { return encryption_.handshakeStatus() != identity::HandshakeStatus::IN_PROGRESS; });
  }
  void PauseAndResume() {
    handshake_->OnApplicationPause(true);
    StepFor(0.5);
    handshake_->OnApplicationPause(false);
    Settle();
  }

  identity::ReportIdentifiers ids_{"", "player-1", ""};
  bool oldSubmit_ = false, companionApp_ = false, consentSet_ = false;
  // Declared before handshake_, which works on it, so it is destroyed after it.
  identity::ScoreEncryption encryption_;
  std::unique_ptr<identity::KeyHandshake> handshake_;
};

TEST_F(KeyHandshakeTest, KeyIsSentOnceConsentIsSetAndNotAgainOnResume) {
  Begin();
  StepFor(2);
  EXPECT_EQ(Handshakes(), 0u);
  consentSet_ = true;
  Settle();
  EXPECT_EQ(Handshakes(), 1u);
  EXPECT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::COMPLETED);
  PauseAndResume();
  EXPECT_EQ(Handshakes(), 1u);
}

TEST_F(KeyHandshakeTest, UserIdChangedDuringAPauseSendsANewKey) {
  consentSet_ = true;
  Begin();
  Settle();
  ASSERT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::COMPLETED);
  handshake_->OnApplicationPause(true);
  ids_.UserId = "player-2";
  handshake_->OnApplicationPause(false);
  Settle();
  ASSERT_EQ(Handshakes(), 2u);
  std::string query = server_->Requests().back()["query"];
  EXPECT_NE(query.find("userId=player-2"), std::string::npos) << query;
  EXPECT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::COMPLETED);
  EXPECT_EQ(CountLines("###[ScoreSend]: UserId has changed! Sendig new key..."), 1u);
}

TEST_F(KeyHandshakeTest, FailedHandshakeIsTriedAgainOnResumeOnlyWithTheCompanionApp) {
  consentSet_ = true;
  // A refusal ends the request's five attempts at once.
  Begin(R"({"paths": {"/post/game-key": {"sequence": [{"status": 400}, {"status": 200}]}}})");
  Settle();
  ASSERT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::FAILED);
  // The refused attempt has used up the scripted 400, so the next request gets the 200.
  size_t afterFailure = Handshakes();
  PauseAndResume();
  EXPECT_EQ(Handshakes(), afterFailure);
  companionApp_ = true;
  PauseAndResume();
  EXPECT_EQ(Handshakes(), afterFailure + 1);
  EXPECT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::COMPLETED);
}

TEST_F(KeyHandshakeTest, OldScoreSubmitSendsNoKey) {
  consentSet_ = true;
  oldSubmit_ = true;
  Begin();
  // The status stays NONE here, so there is no change to wait for and a fixed time is stepped
  // instead.
  StepFor(3);
  EXPECT_EQ(Handshakes(), 0u);
  EXPECT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::NONE);
}

}  // namespace
