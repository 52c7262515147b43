// The engine's pause and resume reach the chosen signed sender's key delivery through the gate:
// a user id changed while the game was away sends a new key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/backend_test.h"
#include "identity/score_sender_encrypted.h"
#include "stats/network_stats_sender.h"

namespace {

// Joins the real encrypted sender and its key handshake to a local test server. The conditions are
// fixed to true, so the identifiers are the one thing that changes during the test.
class PauseWiringTest : public backend_test::BackendTest {
 protected:
  PauseWiringTest() { StartServer(); }

  stats::NetworkStatsSender& MakeGate() {
    identity::HandshakeEnvironment handshake;
    handshake.endpoint = server_->url() + "/post/game-key";
    handshake.packageId = "com.crumblix.game";
    // Returns a copy of ids_ as it is at the time of the call, so a changed user id is seen at the
    // next call.
    handshake.ids = [this] { return ids_; };
    handshake.isUseOldScoreSubmit = [] { return false; };
    handshake.isCompanionAppInstalled = [] { return false; };
    handshake.isConsentSet = [] { return true; };
    handshake.isIdsDone = [] { return true; };
    handshake.isRemoteUpdated = [] { return true; };
    stats::StatsSenderEnvironment environment;
    environment.isRemoteUpdated = [] { return true; };
    environment.isIdsDone = [] { return true; };
    environment.senderId = [] { return 0; };
    environment.isOldScoring = [] { return false; };
    // The handshake settings are captured by value because this closure is kept in the environment
    // and outlives MakeGate's local variables.
    environment.makeSender = [this, handshake](stats::ScoreSenderKind) {
      identity::ScoreSenderSetup setup;
      setup.reportEndpoint = server_->url() + "/webhooks/game-score";
      setup.context = [this] { return identity::ReportContext{"com.crumblix.game", "1.0.0", ids_, 0, ""}; };
      return std::make_unique<identity::ScoreSenderEncrypted>(setup, handshake);
    };
    stats::NetworkStatsSender::SetEnvironment(environment);
    return *stats::NetworkStatsSender::instance();
  }
  identity::ScoreEncryption& Encryption(stats::NetworkStatsSender& gate) {
    // Needs a chosen sender, which the test asserts first. The reference cast throws std::bad_cast
    // if the sender is of another type.
    return *dynamic_cast<identity::ScoreSenderEncrypted&>(*gate.sender()).se();
  }
  bool Delivered(stats::NetworkStatsSender& gate) {
    return Encryption(gate).handshakeStatus() == identity::HandshakeStatus::COMPLETED;
  }

  identity::ReportIdentifiers ids_{"", "player-1", ""};
};

TEST_F(PauseWiringTest, AUserIdChangedWhileAwaySendsANewKeyOnReturn) {
  stats::NetworkStatsSender& gate = MakeGate();
  ASSERT_NE(gate.sender(), nullptr);  // everything was in already
  ASSERT_TRUE(StepUntil([&] { return Delivered(gate); }));
  EXPECT_EQ(RequestsTo("/post/game-key"), 1u);
  world_.SendApplicationPause(true);
  ids_.UserId = "player-2";
  world_.SendApplicationPause(false);
  // Delivered may still be true from the first key, in which case StepUntil would return at once.
  // Stepping first gives the new handshake time to begin.
  StepFor(1);
  ASSERT_TRUE(StepUntil([&] { return Delivered(gate); }));
  ASSERT_EQ(RequestsTo("/post/game-key"), 2u);
  std::string query = server_->Requests().back()["query"];
  EXPECT_NE(query.find("userId=player-2"), std::string::npos) << query;
  // A return without a change sends nothing.
  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);
  // Gives an unwanted request a second to show up before the count is checked.
  StepFor(1);
  EXPECT_EQ(RequestsTo("/post/game-key"), 2u);
}

}  // namespace
