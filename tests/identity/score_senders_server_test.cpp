#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "backend/backend_test.h"
#include "engine/outside_work.h"
#include "engine/time.h"
#include "identity/score_sender_encrypted.h"
#include "kit/crypto/enc_ext.h"

namespace {

// The query's part before "&signature=" verifies against the Base64 DER public key.
bool SignatureHolds(const std::string& publicKey, const std::string& query) {
  size_t mark = query.find("&signature=");
  if (mark == std::string::npos) return false;
  EncExt::Bytes der = EncExt::ToBytesFromBase64String(publicKey);
  EncExt::Bytes signature = EncExt::ToBytesFromBase64String(EncExt::FromUrlFriendly(query.substr(mark + 11)));
  const unsigned char* cursor = der.data();
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  bool holds = key && EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
               EVP_DigestVerify(context, signature.data(), signature.size(),
                                reinterpret_cast<const unsigned char*>(query.data()), mark) == 1;
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  return holds;
}

constexpr const char* kPackage = "com.crumblix.game";
constexpr int64_t kStartSeconds = 1767000000;

// A sender wired to a devserver, with identifiers the test sets and a "timestamp" clock that
// counts tenths of simulated seconds, so reports 0.2 s apart carry different stamps.
class ScoreSendersServerTest : public backend_test::BackendTest {
 protected:
  ScoreSendersServerTest() { StartServer(); }

  identity::ScoreSenderSetup SenderSetup() {
    identity::ScoreSenderSetup setup;
    setup.reportEndpoint = server_->url() + "/webhooks/game-score";
    setup.context = [this] { return identity::ReportContext{kPackage, "1.0.0", ids_, Now(), ""}; };
    setup.throttleSeconds = [] { return 1.0; };
    return setup;
  }
  int64_t Now() const {
    return kStartSeconds + static_cast<int64_t>(std::floor(engine::Time::unscaledTime() * 10));
  }

  void Handshake(identity::ScoreSenderEncrypted& sender) {
    ASSERT_TRUE(StepUntil([&] { return sender.se()->isInitializedKey(); }));
    sender.se()->SendHandshake(server_->url() + "/post/game-key", kPackage, ids_);
    ASSERT_TRUE(
        StepUntil([&] { return sender.se()->handshakeStatus() == identity::HandshakeStatus::COMPLETED; }));
  }

  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> reports;
    for (auto& request : server_->Requests())
      if (request["path"] == "/webhooks/game-score") reports.push_back(request);
    return reports;
  }
  static std::string Param(const nlohmann::json& request, const std::string& key) {
    std::string query = "&" + request["query"].get<std::string>();
    size_t at = query.find("&" + key + "=");
    if (at == std::string::npos) return "<none>";
    size_t start = at + key.size() + 2;
    return query.substr(start, query.find('&', start) - start);
  }

  identity::ReportIdentifiers ids_{"", "player-1", ""};
};

TEST_F(ScoreSendersServerTest, ThrottledBurstGoesOutInOrderWithItsOwnTimestamps) {
  identity::ScoreSenderEncrypted sender(SenderSetup());
  sender.Init();
  Handshake(sender);
  std::vector<int64_t> submittedAt;
  std::vector<double> sentAt;
  auto noteSent = [&] {
    // A report sent in the frame just run may still be on its way to the server: wait for it, so
    // each report is noted in the frame it went out in, not one frame later.
    while (engine::OutsideWork::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (sentAt.size() < Reports().size()) sentAt.push_back(engine::Time::unscaledTime());
    return sentAt.size() == 3;
  };
  for (int score : {10, 20, 30}) {
    submittedAt.push_back(Now());
    sender.SubmitScore(score, false);
    StepUntil([&] { return noteSent() && false; }, 0.2);
  }
  ASSERT_TRUE(StepUntil(noteSent));
  std::vector<nlohmann::json> reports = Reports();
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(Param(reports[i], "score"), std::to_string(10 * (i + 1)));
    EXPECT_EQ(Param(reports[i], "timestamp"), std::to_string(submittedAt[i])) << "report " << i;
    EXPECT_EQ(reports[i]["verdict"], "signature verified");
    if (i > 0) {
      EXPECT_GE(sentAt[i] - sentAt[i - 1], 0.99) << "report " << i;
    }
  }
  EXPECT_EQ(sender.queuedRequests(), 0u);
}

TEST_F(ScoreSendersServerTest, ReportMadeBeforeTheKeyIsSentSignedOnceTheKeyExists) {
  identity::ScoreSenderEncrypted sender(SenderSetup());
  sender.Init();
  ASSERT_FALSE(sender.se()->isInitializedKey());
  int64_t submittedAt = Now();
  sender.SubmitScore(77, true);
  Handshake(sender);
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 1; }));
  nlohmann::json report = Reports().front();
  // Reports do not wait for the handshake, so this one may reach the server before the key
  // does; its signature is checked against the run's public key here.
  std::string query = report["query"];
  EXPECT_TRUE(SignatureHolds(sender.se()->EncodedPublic(), query)) << query;
  EXPECT_EQ(Param(report, "score"), "77");
  EXPECT_EQ(Param(report, "is_new_record"), "True");
  EXPECT_EQ(Param(report, "timestamp"), std::to_string(submittedAt));
  EXPECT_NE(Param(report, "signature"), "<none>");
}

TEST_F(ScoreSendersServerTest, WithoutIdentifiersRetriesThreeTimesThenDrops) {
  ids_ = {"00000000-0000-0000-0000-000000000000", "", ""};
  identity::ScoreSenderEncrypted sender(SenderSetup());
  sender.Init();
  ASSERT_TRUE(StepUntil([&] { return sender.se()->isInitializedKey(); }));
  sender.SubmitScore(5, false);
  StepFor(5);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(CountLines("###Score NOT SENDED: No user ids."), 1u);
}

TEST_F(ScoreSendersServerTest, IdentifiersArrivingDuringTheRetriesLetTheReportGo) {
  ids_ = {};
  identity::ScoreSenderEncrypted sender(SenderSetup());
  sender.Init();
  Handshake(sender);
  sender.SubmitScore(5, false);
  StepFor(1.5);
  ids_ = {"", "player-1", ""};
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 1; }, 5));
  EXPECT_EQ(Reports().front()["verdict"], "unknown key");  // the key was delivered for no identity
  EXPECT_EQ(CountLines("###Score NOT SENDED: No user ids."), 0u);
}

TEST_F(ScoreSendersServerTest, UnsignedSenderSendsWithoutSignature) {
  identity::ScoreSenderNew sender(SenderSetup());
  sender.Init();
  sender.SubmitCustomStats({{"type", "fb_login"}}, true);
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 1; }));
  nlohmann::json report = Reports().front();
  EXPECT_EQ(Param(report, "signature"), "<none>");
  EXPECT_EQ(report["verdict"], "missing signature");
}

// Cooldown submissions, counted as the reports they send.
TEST_F(ScoreSendersServerTest, CooldownAccumulatesAndForcedSubmissionsSendOnlyADelayedScore) {
  world_.Step();  // the cooldown counts from minus itself: at time 0 it has not yet passed
  identity::ScoreSenderNew sender(SenderSetup());
  sender.Init();
  sender.SubmitScoreCooldownForced(false);            // nothing delayed: nothing sent
  sender.SubmitScoreAmountCooldownForced(50, false);  // nor with an amount
  sender.SubmitScoreCooldown(3, false);               // inside the cooldown the forced ones began
  sender.SubmitScoreCooldown(4, false);
  sender.SubmitScoreAmountCooldownForced(50, false);  // sends 7 with the amount
  StepFor(10.5);
  sender.SubmitScoreCooldown(2, false);  // the cooldown has passed: sent at once
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 2; }));
  StepFor(2);
  std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(Param(reports[0], "score"), "7");
  EXPECT_EQ(Param(reports[0], "amount"), "50");
  EXPECT_EQ(Param(reports[1], "score"), "2");
  EXPECT_EQ(Param(reports[1], "amount"), "<none>");
}

}  // namespace
