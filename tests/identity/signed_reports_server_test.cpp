/*
 * Sends signed reports to a devserver and reads the server's own log to see how it judged each
 * one. Before each test the key is made and delivered by a handshake, so the server can look it up
 * by the identifiers sent with it. The tests then build a correctly signed address, damage it in
 * one place at a time, and compare the logged status and verdict.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/backend_test.h"
#include "backend/nimbo_web_request.h"
#include "identity/report_query.h"
#include "identity/score_encryption.h"

namespace {

using backend_test::Outcome;

constexpr const char* kSignedPackage = "com.crumblix.game";

// The game's key and a devserver that has received it with the kit's credentials.
class SignedReportsServerTest : public backend_test::BackendTest {
 protected:
  // The order is fixed: the key must exist before it can be sent, and the server must have stored
  // it before a report can be verified.
  void SetUp() override {
    StartServer();
    ASSERT_TRUE(StepUntil([&] { return encryption_.isInitializedKey(); }));
    encryption_.SendHandshake(server_->url() + "/post/game-key", kSignedPackage, ids_);
    // The status changes within the call itself. The wait that follows relies on this, as it would
    // otherwise end before the answer came.
    ASSERT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::IN_PROGRESS);
    ASSERT_TRUE(
        StepUntil([&] { return encryption_.handshakeStatus() != identity::HandshakeStatus::IN_PROGRESS; }));
    ASSERT_EQ(encryption_.handshakeStatus(), identity::HandshakeStatus::COMPLETED);
  }

  // The signature covers the finished query text, so any later change to the address makes it
  // invalid.
  std::string SignedReportUrl(int score) {
    identity::ReportContext context{kSignedPackage, "1.0.0", ids_, 1767000000, "&c_adv=true"};
    identity::ScoreReport report{score, std::nullopt, true, {}};
    return server_->url() + "/webhooks/game-score?" +
           encryption_.SignedQuery(identity::BuildReportQuery(context, report));
  }

  // Sends `url` as the report senders do (no credentials) and returns the server's log entry.
  nlohmann::json Send(const std::string& url, Outcome& outcome) {
    NimboWebRequest(url, false, outcome.OnSuccess(), outcome.OnFail(), 5, true);
    EXPECT_TRUE(StepUntil([&] { return outcome.ended(); }));
    // The newest log entry belongs to this request only because the wait above has ended and
    // requests are sent one at a time.
    return server_->Requests().back();
  }

  // The plus and slash in the user id would be misread if they were sent unescaped, which makes
  // encoding mistakes visible.
  identity::ReportIdentifiers ids_{"38400000-8cf0-11bd-b23e-10b96e40000d", "partner+user/1", "app-set-7"};
  identity::ScoreEncryption encryption_;
};

TEST_F(SignedReportsServerTest, HandshakeStoresTheKeySentWithTheKitCredentials) {
  nlohmann::json handshake = server_->Requests().back();
  EXPECT_EQ(handshake["path"], "/post/game-key");
  EXPECT_TRUE(handshake["authorizationMatched"].get<bool>());
  EXPECT_EQ(handshake["verdict"], "key stored");
  // The identifiers travel percent-encoded, the key URL-friendly.
  std::string query = handshake["query"];
  EXPECT_NE(query.find("userId=partner%2Buser%2F1"), std::string::npos) << query;
  EXPECT_NE(query.find("publicKey=" + encryption_.EncodedPublicUrlFriendly()), std::string::npos);
}

TEST_F(SignedReportsServerTest, VerifiesSignedReportsAndRejectsTamperedOnes) {
  const std::string good = SignedReportUrl(120);
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    // The searched text must be present: when find returns npos, replace throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string url;
    int status;
    const char* verdict;
  };
  // Each bad case differs from the good address in one place. Changing idfv breaks the signature
  // too, yet the verdict is "unknown key", so the server looks for the key before it checks the
  // signature.
  const Case cases[] = {
      {"as signed", good, 200, "signature verified"},
      {"score changed after signing", replaced(good, "score=120", "score=999"), 400, "bad signature"},
      {"signature cut off", good.substr(0, good.find("&signature=")), 400, "missing signature"},
      {"signature not Base64", good.substr(0, good.find("&signature=")) + "&signature=%%%", 400,
       "bad signature"},
      {"identifiers without a key", replaced(good, "idfv=app-set-7", "idfv=other"), 400, "unknown key"},
  };
  for (const Case& c : cases) {
    Outcome outcome;
    nlohmann::json logged = Send(c.url, outcome);
    EXPECT_EQ(logged["status"], c.status) << c.name;
    EXPECT_EQ(logged["verdict"], c.verdict) << c.name;
    // A refused report must not reach the success callback, and an accepted one must reach it
    // exactly once.
    EXPECT_EQ(outcome.successes, c.status == 200 ? 1 : 0) << c.name;
  }
}

TEST_F(SignedReportsServerTest, HandshakeWithoutCredentialsIsRefused) {
  Outcome outcome;
  // The query is well formed and carries the real key, so the refusal can come only from the
  // credentials that Send leaves out.
  std::string url =
      server_->url() + "/post/game-key?" +
      identity::BuildHandshakeQuery(kSignedPackage, {"", "someone", ""}, encryption_.EncodedPublicUrlFriendly());
  nlohmann::json logged = Send(url, outcome);
  EXPECT_EQ(logged["status"], 401);
  EXPECT_EQ(outcome.failures, 1);
}

}  // namespace
