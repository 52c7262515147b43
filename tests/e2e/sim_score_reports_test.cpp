// Score reports of a crumblix-sim session against a real crumblix-devserver: the run's key
// reaches the server in a handshake, a won level's report is signed and verified, and the
// advertising id travels only with the player's consent.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

// Fetches the server's request log and keeps the entries for one path, in the order logged. An
// entry without a path counts as an empty one and is passed over.
std::vector<json> RequestsTo(const test_support::DevserverProcess& server, const std::string& path) {
  std::vector<json> requests;
  for (const json& request : server.Requests())
    if (request.value("path", "") == path) requests.push_back(request);
  return requests;
}

TEST(SimScoreReports, WonLevelIsReportedSignedAndVerifiedWithConsentDecidingTheAdvertisingId) {
  struct Case {
    const char* consent;
    bool gaidSent;
  };
  // Each consent choice gets its own server and data folder, so the counts of exactly one key and
  // one report belong to that case alone.
  for (const Case& c : {Case{"accept-all", true}, Case{"deny-all", false}}) {
    test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
    ScratchFolder scratch(std::string("sim-score-") + c.consent);
    ProgramResult run =
        RunSession(scratch,
                   {R"({"op":"tap","object":"Level1"})", R"({"op":"tap","object":"PlayButton"})",
                    R"({"op":"autoplay"})", R"({"op":"wait","seconds":3})"},
                   {"--backend", server.url(), "--consent", c.consent});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> keys = RequestsTo(server, "/post/game-key");
    std::vector<json> reports = RequestsTo(server, "/webhooks/game-score");
    ASSERT_EQ(keys.size(), 1u) << c.consent;
    EXPECT_EQ(keys[0]["verdict"], "key stored");
    EXPECT_TRUE(keys[0]["authorizationMatched"].get<bool>());
    ASSERT_EQ(reports.size(), 1u) << c.consent;
    EXPECT_EQ(reports[0]["verdict"], "signature verified") << c.consent;
    std::string query = reports[0]["query"];
    // The closing "&" makes the match exact: a score of 10 would not pass as 1.
    EXPECT_NE(query.find("&score=1&"), std::string::npos) << query;
    // The two requests treat a refused identifier differently. The report drops the gaid parameter
    // altogether, while the key request keeps it with an empty value, which is why the next search
    // is for "&gaid=&".
    EXPECT_EQ(query.find("&gaid=") != std::string::npos, c.gaidSent) << query;
    std::string keyQuery = keys[0]["query"];
    EXPECT_EQ(keyQuery.find("&gaid=&") == std::string::npos, c.gaidSent) << keyQuery;
  }
}

// The consent question is left unanswered for the whole session of ten seconds, so neither request
// may have been sent by its end.
TEST(SimScoreReports, NoKeyNorIdentifierLeavesWhileConsentIsOpen) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-score-no-consent");
  ProgramResult run = RunSession(scratch, {R"({"op":"wait","seconds":10})", R"({"op":"dump"})"},
                                 {"--backend", server.url(), "--consent", "ask"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(RequestsTo(server, "/post/game-key").empty());
  EXPECT_TRUE(RequestsTo(server, "/webhooks/game-score").empty());
  // Requests to other paths are allowed here, so each one logged is searched for the identifier,
  // whatever its path. One without a query is read as an empty string and passes.
  for (const json& request : server.Requests()) {
    std::string query = request.value("query", "");
    EXPECT_EQ(query.find("38400000-8cf0-11bd-b23e-10b96e40000d"), std::string::npos) << request.dump();
  }
}

}  // namespace
}  // namespace e2e
