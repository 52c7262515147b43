// crumblix-sim against a real crumblix-devserver on a loopback port: remote values fetched,
// kept for the next run and steering the game, the network switched off and on, and runs that
// replay byte for byte whatever the transfers really took.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

// Plays one level in the simulator while a scripted devserver answers the remote config fetch, and
// judges the run from outside. Server starts the devserver from a JSON script, Level8 builds the
// command line, and RunPlay feeds it operation lines. The printed state then shows through Hinted
// whether the served delay took effect, and Fetches reads from the server's request log how often
// the simulator asked. The data folder carries values from one run to the next, so tests share a
// scratch folder where that matters and use separate ones elsewhere.
const std::string kFetchPath = "/remote-config/v1/fetch";
const std::string kIdle3 = R"({"op":"idle","seconds":3})";
const std::string kDump = R"({"op":"dump"})";

// The entries are pasted in unquoted, so they must already be a valid JSON object. Passing
// {"hint_delay": "2"} puts that object under paths, the fetch path, body and entries, and the four
// closing braces end those levels.
std::string ServedValues(const std::string& entries) {
  return R"({"paths": {")" + kFetchPath + R"(": {"body": {"entries": )" + entries + "}}}}";
}

test_support::DevserverProcess Server(const std::string& script) {
  return test_support::DevserverProcess(CRUMBLIX_DEVSERVER_BINARY,
                                        test_support::DevserverOptions().WithScript(script));
}

size_t Fetches(const test_support::DevserverProcess& server) {
  size_t count = 0;
  // The comparison adds 1 or 0; a request without a path reads as an empty string and is not
  // counted.
  for (const json& request : server.Requests()) count += request.value("path", "") == kFetchPath;
  return count;
}

// Level 8: no tutorial, so the idle hint is the only thing that shows by itself.
std::vector<std::string> Level8(const ScratchFolder& scratch, std::vector<std::string> more) {
  // The data folder lies inside the scratch folder, so two runs with the same scratch share
  // whatever the first one stored.
  std::vector<std::string> arguments = {"--level",        "8",      "--seed", "3", "--data-dir",
                                        scratch / "data", "--trace"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The idle hint has shown (the state always names the move it would show).
bool Hinted(const json& state) {
  return !EventsOf(state, "hint").empty();
}

TEST(SimBackendTest, TheServedHintDelayDecidesWhenTheHintShows) {
  auto server = Server(ServedValues(R"({"hint_delay": "2"})"));
  struct Case {
    const char* name;
    std::vector<std::string> backend;
    bool hintedAfter3s;
  };
  // Three idle seconds fall between the two delays, 2 < 3 < 5, so one script tells the served
  // value from the default.
  const Case cases[] = {{"served 2 s", {"--backend", server.url()}, true}, {"default 5 s", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Separate folders keep a value stored by the served case out of the default case.
    ScratchFolder scratch(std::string("sim-backend-hint-") + (c.backend.empty() ? "none" : "served"));
    ProgramResult run = RunPlay(scratch, Level8(scratch, c.backend), {kIdle3});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Hinted(FinalState(run.out)), c.hintedAfter3s);
  }
  // Both cases run while this server is up, but just the first passes its address, hence one
  // fetch.
  EXPECT_EQ(Fetches(server), 1u);
}

TEST(SimBackendTest, ACommaDecimalReadsAsADecimalPoint) {
  auto server = Server(ServedValues(R"({"hint_delay": "1,5"})"));
  // Not before 1.5 s (a value read as 0 would show at once), and long before the default 5 s.
  for (auto [idle, hinted] : {std::pair{"1", false}, std::pair{"2", true}}) {
    SCOPED_TRACE(idle);
    // With a folder of its own, the second run cannot start from the value the first one kept.
    ScratchFolder scratch(std::string("sim-backend-comma-") + idle);
    ProgramResult run = RunPlay(scratch, Level8(scratch, {"--backend", server.url()}),
                                {std::string(R"({"op":"idle","seconds":)") + idle + "}"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Hinted(FinalState(run.out)), hinted);
  }
}

TEST(SimBackendTest, AFetchedValueIsKeptForTheNextRunWithoutNetwork) {
  auto server = Server(ServedValues(R"({"hint_delay": "2"})"));
  // Shared by all three runs on purpose: the kept value lives in its data folder.
  ScratchFolder scratch("sim-backend-cached");
  struct Run {
    const char* name;
    std::vector<std::string> options;
    bool hintedAfter3s;
  };
  // The order matters. The first run finds nothing kept, the second fetches and stores 2 s, and
  // the third can show the hint by 3 s only from that stored value.
  const Run runs[] = {
      {"fresh device, offline: the default", {"--offline", "--backend", server.url()}, false},
      {"online: the served value", {"--backend", server.url()}, true},
      {"offline again: the value kept from the last fetch", {"--offline", "--backend", server.url()}, true},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    ProgramResult run = RunPlay(scratch, Level8(scratch, r.options), {kIdle3});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Hinted(FinalState(run.out)), r.hintedAfter3s);
  }
  EXPECT_EQ(Fetches(server), 1u) << "offline runs never reach the server";
}

TEST(SimBackendTest, TheFetchWaitsForTheNetworkToComeBack) {
  auto server = Server(ServedValues(R"({"hint_delay": "2"})"));
  ScratchFolder scratch("sim-backend-network");
  ProgramResult run = RunPlay(scratch, Level8(scratch, {"--offline", "--backend", server.url()}),
                              {R"({"op":"idle","seconds":12})", kDump, R"({"op":"network","online":true})",
                               R"({"op":"idle","seconds":6})"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Fetches(server), 1u);
  std::vector<json> states = StateLines(run.out);
  // One state from the dump while still offline, one at the end of the run.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(EventsOf(states[1], "network").size(), 1u);
}

TEST(SimBackendTest, AThrottledFirstFetchIsTriedAgainAfterTheThrottle) {
  auto server = Server(R"({"paths": {")" + kFetchPath +
                       R"(": {"sequence": [{"status": 429, "headers": {"Retry-After": "10"}},
                                           {"body": {"entries": {"hint_delay": "2"}}}]}}})");
  ScratchFolder scratch("sim-backend-throttled");
  // Forty idle seconds leave ample room for the ten of Retry-After.
  ProgramResult run = RunPlay(scratch, Level8(scratch, {"--backend", server.url()}),
                              {R"({"op":"idle","seconds":40})", SwapLine(0, 0, "RIGHT"), kIdle3});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The 429 answer and the retry that got the value; after that the run plays on without asking
  // again.
  EXPECT_EQ(Fetches(server), 2u);
}

TEST(SimBackendTest, TheSameRunAgainstTheServerPrintsTheSameBytes) {
  std::vector<std::string> outputs;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A slow answer: the run must not depend on how long the transfer really took.
    auto server = Server(R"({"paths": {")" + kFetchPath +
                         R"(": {"delay": 0.2, "body": {"entries": {"hint_delay": "2"}}}}})");
    // A fresh folder for each attempt, or the second would start with the value kept by the first
    // and could print something else.
    ScratchFolder scratch("sim-backend-replay-" + std::to_string(attempt));
    ProgramResult run = RunPlay(scratch, Level8(scratch, {"--backend", server.url()}),
                                {kIdle3, SwapLine(4, 4, "RIGHT"), kIdle3});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    outputs.push_back(run.out);
  }
  // Both entries exist here, because a failed ASSERT above leaves the test before this line.
  EXPECT_EQ(outputs[0], outputs[1]);
}

}  // namespace
}  // namespace e2e
