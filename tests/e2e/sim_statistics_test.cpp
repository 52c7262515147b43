// Statistics of a crumblix-sim session against a real crumblix-devserver: a summary per
// session kept on the device, the installation's data kept across restarts, nothing before consent, the
// sender the remote values pick, and reports made before the remote values sent afterwards in order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

// Ends with the win popup still open and ContinueButton not tapped, which is exactly where
// kThenWinLevel2 has to start.
const std::vector<std::string> kWinLevel1 = {R"({"op":"tap","object":"Level1"})",
                                             R"({"op":"tap","object":"PlayButton"})", R"({"op":"autoplay"})",
                                             R"({"op":"wait","seconds":3})"};
// The win popup leads back to the map, which opens the next level's popup by itself.
const std::vector<std::string> kThenWinLevel2 = {R"({"op":"tap","object":"ContinueButton"})",
                                                 R"({"op":"tap","object":"PlayButton"})",
                                                 R"({"op":"autoplay"})", R"({"op":"wait","seconds":3})"};
constexpr const char* kDump = R"({"op":"dump"})";

// Keeps the order in which the server lists its requests; the test of queued reports relies on it.
std::vector<json> RequestsTo(const test_support::DevserverProcess& server, const std::string& path) {
  std::vector<json> requests;
  for (const json& request : server.Requests())
    if (request.value("path", "") == path) requests.push_back(request);
  return requests;
}

// Takes the first list by value, so the shared scripts stay unchanged and calls can be nested to
// join three parts.
std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// A session's summary is written to the log and kept for the state; it never leaves the game.
TEST(SimStatistics, EachSessionEndsWithOneSummaryThatStaysOnTheDevice) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-stats-sessions");
  // Each away ends a session and the return begins the next, so the two dumps are taken in the
  // second and the third session.
  ProgramResult run = RunSession(
      scratch,
      {R"({"op":"wait","seconds":10})", R"({"op":"away","seconds":300})", R"({"op":"wait","seconds":4})",
       kDump, R"({"op":"away","seconds":60})", R"({"op":"wait","seconds":4})", kDump},
      // The interstitial on return would take the next pause for its own.
      {"--backend", server.url(), "--consent", "accept-all", "--set",
       "remote.app_resume_interstitial=false"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> dumps;
  for (const json& line : StateLines(run.out))
    if (line.value("status", "") == "running") dumps.push_back(line["statistics"]["sessions"]);
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  for (size_t i = 0; i < dumps.size(); ++i) {
    // A dump sees the summaries of the sessions that have ended: one at the first dump, two at the
    // second.
    EXPECT_EQ(dumps[i]["summaries"], i + 1);
    const json& summary = dumps[i]["lastSummary"];
    for (const char* key : {"DateTimeUtcInstall", "DateTimeUtcNow", "versionAtInstall", "versionCurrent",
                            "sessionLength", "banner_shows", "interstitial_shows", "rewarded_shows",
                            "banner_clicks", "interstitial_clicks", "rewarded_clicks", "rewarded_rewards"})
      EXPECT_TRUE(summary.contains(key)) << key << " " << summary.dump();
    // The same build plays the whole run, so the version at installation and the current one
    // cannot differ.
    EXPECT_EQ(summary["versionAtInstall"], summary["versionCurrent"]);
  }
  const json& first = dumps[0]["lastSummary"];
  const json& second = dumps[1]["lastSummary"];
  EXPECT_EQ(first["DateTimeUtcInstall"], second["DateTimeUtcInstall"]);
  // The second session began at the return: the 300 s away are in neither session.
  double length = std::stod(second["sessionLength"].get<std::string>());
  // The second session holds the 4 s wait and ends where the 60 s away begin. Counting the earlier
  // pause would give more than 300, counting the later one at least 64.
  EXPECT_GE(length, 4);
  EXPECT_LT(length, 60);
  // One at the start and one at each of the two returns. The third is still open, so there is one
  // more session started than there were summaries in the last dump.
  EXPECT_EQ(FinalState(run.out)["statistics"]["sessions"]["started"], 3);
  // The empty object as default lets requests without a report pass through the check instead of
  // throwing.
  for (const json& request : RequestsTo(server, "/webhooks/game-score"))
    EXPECT_NE(request.value("report", json::object()).value("type", ""), "session") << request.dump();
}

TEST(SimStatistics, InstallDataIsWrittenOnceAndSurvivesRestarts) {
  ScratchFolder scratch("sim-stats-install");
  // The first restart comes a day later and the kill adds an hour, so a date written anew at
  // either start would differ clearly from the first one.
  ProgramResult run = RunSession(
      scratch, {kDump, R"({"op":"restart","after":86400})", kDump, R"({"op":"kill","after":3600})", kDump},
      {"--consent", "accept-all"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> dumps;
  for (const json& line : StateLines(run.out))
    if (line.value("status", "") == "running") dumps.push_back(line["statistics"]["sessions"]);
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  for (const json& sessions : dumps) {
    EXPECT_EQ(sessions["dateInstall"], dumps[0]["dateInstall"]);
    EXPECT_EQ(sessions["versionAtInstall"], dumps[0]["versionAtInstall"]);
  }
  // The third run starts at least 86400 + 3600 = 90000 s after the installation. This shows that
  // the clock did move, so the equal install dates above are not just the result of a clock
  // standing still.
  EXPECT_GE(dumps[2]["sessionStart"].get<int64_t>() - dumps[0]["dateInstall"].get<int64_t>(), 86400 + 3600);
  // Empty versions would also be equal in each dump, so the comparison above needs this one.
  EXPECT_FALSE(dumps[0]["versionAtInstall"].get<std::string>().empty());
}

TEST(SimStatistics, NothingOfTheStatisticsLeavesBeforeConsentOrWithoutAnalyticsConsent) {
  struct Case {
    const char* consent;
    bool analytics;
  };
  for (const Case& c : {Case{"ask", false}, Case{"deny-all", false}, Case{"accept-all", true}}) {
    // A new server for each case, so that the requests of one consent answer cannot be taken for
    // those of another.
    test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
    ScratchFolder scratch(std::string("sim-stats-consent-") + c.consent);
    ProgramResult run = RunSession(scratch,
                                   {R"({"op":"wait","seconds":10})", R"({"op":"away","seconds":30})",
                                    R"({"op":"wait","seconds":3})", kDump},
                                   {"--backend", server.url(), "--consent", c.consent});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json statistics = FinalState(run.out)["statistics"];
    // Both flags follow the analytics consent: a question left open counts the same as a refusal.
    EXPECT_EQ(statistics["messagingReady"], c.analytics) << c.consent;
    EXPECT_EQ(statistics["crashReportsCollected"], c.analytics) << c.consent;
    // Only the case with the open question looks at the requests: neither a report nor the request
    // for a key may have gone out.
    if (std::string(c.consent) == "ask") {
      EXPECT_TRUE(server.Requests().empty() || RequestsTo(server, "/webhooks/game-score").empty());
      EXPECT_TRUE(RequestsTo(server, "/post/game-key").empty());
    }
  }
}

TEST(SimStatistics, TheRemoteSenderValueChoosesHowAWonLevelIsReported) {
  struct Case {
    const char* senderId;
    const char* oldScoring;
    const char* sender;
    const char* path;
    const char* verdict;
    bool handshake;
  };
  // The old scoring flag decides only for sender 0: "0" with "true" gives Old, while "2" with
  // "true" stays Encrypted. The unlisted id 7 ends up like 0 with the flag off, handshake
  // included.
  for (const Case& c :
       {Case{"0", "false", "Encrypted", "/webhooks/game-score", "signature verified", true},
        Case{"0", "true", "Old", "/games/progress", "old report recorded", false},
        Case{"1", "false", "Old", "/games/progress", "old report recorded", false},
        Case{"2", "true", "Encrypted", "/webhooks/game-score", "unknown key", false},
        Case{"3", "false", "New", "/webhooks/game-score", "missing signature", false},
        Case{"7", "false", "Encrypted", "/webhooks/game-score", "signature verified", true}}) {
    SCOPED_TRACE(std::string("score_sender=") + c.senderId + " is_use_old_score_submit=" + c.oldScoring);
    test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
    // Sender 0 appears twice, so the folder name needs the flag as well to keep the two cases
    // apart.
    ScratchFolder scratch(std::string("sim-stats-sender-") + c.senderId + c.oldScoring);
    ProgramResult run = RunSession(scratch, With(kWinLevel1, {kDump}),
                                   {"--backend", server.url(), "--consent", "accept-all", "--set",
                                    std::string("remote.score_sender=") + c.senderId, "--set",
                                    std::string("remote.is_use_old_score_submit=") + c.oldScoring});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FinalState(run.out)["statistics"]["reports"]["sender"], c.sender);
    std::vector<json> reports = RequestsTo(server, c.path);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["verdict"], c.verdict);
    // The report carries the number of the level won, as text: "1" here, and "2" for the second
    // level in the next test. The record flag is the text "True", not a JSON boolean.
    EXPECT_EQ(reports[0]["report"]["score"], "1");
    EXPECT_EQ(reports[0]["report"]["is_new_record"], "True");
    // A key goes out only for the signed sender, and not when the old submission is switched on.
    EXPECT_EQ(RequestsTo(server, "/post/game-key").size(), c.handshake ? 1u : 0u);
  }
}

TEST(SimStatistics, ReportsMadeBeforeTheRemoteValuesAreSentInOrderOnceTheyCome) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-stats-queued");
  const std::string services = scratch / "services.json";
  // The remote values are held back for 200 s. Both levels are won and the first dump is taken
  // before that, and the 240 s wait then goes past it.
  std::ofstream(services) << R"({"remoteConfig": {"throttleSeconds": 200, "values": {}}})";
  ProgramResult run = RunSession(
      scratch, With(With(kWinLevel1, kThenWinLevel2), {kDump, R"({"op":"wait","seconds":240})", kDump}),
      {"--backend", server.url(), "--consent", "accept-all", "--services", services});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> dumps;
  for (const json& line : StateLines(run.out))
    if (line.value("status", "") == "running") dumps.push_back(line["statistics"]["reports"]);
  ASSERT_EQ(dumps.size(), 2u);
  // Until the remote values arrive no sender is chosen, so the state has null here and both
  // reports stay in the queue.
  EXPECT_EQ(dumps[0]["sender"], nullptr);
  EXPECT_EQ(dumps[0]["queuedReports"], 2);
  EXPECT_EQ(dumps[1]["sender"], "Encrypted");
  EXPECT_EQ(dumps[1]["queuedReports"], 0);
  std::vector<json> reports = RequestsTo(server, "/webhooks/game-score");
  // Each win keeps its own report: the later one neither replaces the earlier nor is merged with
  // it.
  ASSERT_EQ(reports.size(), 2u);
  // The server lists level 1 before level 2, so the queue was emptied in the order in which the
  // reports were made.
  EXPECT_EQ(reports[0]["report"]["score"], "1");
  EXPECT_EQ(reports[1]["report"]["score"], "2");
  // Signed, though they may reach the server before the run's key does: reports do not wait
  // for the handshake.
  for (const json& report : reports)
    EXPECT_NE(report["query"].get<std::string>().find("&signature="), std::string::npos);
}

}  // namespace
}  // namespace e2e
