// The identifiers of a crumblix-sim session come from the services script and --launch-link,
// show in the session's state and reach the devserver percent-encoded.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

TEST(SimIdentifiers, ScriptedSourcesAndLaunchLinkShowInTheStateAndTheHandshake) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-identifiers");
  std::string scriptFile = scratch / "session.jsonl";
  // The wait of 3 s outlasts the 0.5 s delay scripted for gaid below, so the dump comes after the
  // value has arrived.
  std::ofstream(scriptFile) << R"({"op":"wait","seconds":3})" << '\n' << R"({"op":"dump"})" << '\n';
  std::string servicesFile = scratch / "services.json";
  // One source answers late and the other fails. The failed one has to show as null in the state
  // and must not keep the handshake from completing.
  std::ofstream(servicesFile) << R"({"identifiers": {"gaid": {"value": "gaid-from-script", "delay": 0.5},
                                     "appSetId": {"fail": "no app set id"}}})";
  ProgramResult run = RunProgram(
      kSim, {"session", "--script", scriptFile, "--data-dir", scratch / "data", "--backend", server.url(),
             "--consent", "accept-all", "--services", servicesFile, "--launch-link",
             "crumblix://open?user_id=partner 42&x=1", "--set", "remote.contentProviderEnabled=false"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  json state;
  for (std::string line; std::getline(lines, line);) {
    // With exceptions switched off, a line that isn't JSON gives a discarded value, which is no
    // object and is skipped. The last line with an identity wins.
    json parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("identity")) state = parsed["identity"];
  }
  ASSERT_TRUE(state.is_object()) << run.out;
  EXPECT_EQ(state["identifiers"]["gaid"], "gaid-from-script");
  EXPECT_TRUE(state["identifiers"]["appSetId"].is_null());
  EXPECT_EQ(state["identifiers"]["userId"], "partner 42");
  EXPECT_EQ(state["handshake"], "COMPLETED");
  EXPECT_EQ(state["queuedReports"], 0);
  std::string keyQuery;
  // Stays empty if the key was not requested, and the search below then fails.
  for (const json& request : server.Requests())
    if (request.value("path", "") == "/post/game-key") keyQuery = request["query"];
  // The ampersands at both ends pin whole values and their order. The empty idfv is still sent,
  // and the space in "partner 42" has to arrive as %20.
  EXPECT_NE(keyQuery.find("&gaid=gaid-from-script&idfv=&userId=partner%2042&"), std::string::npos)
      << keyQuery;
}

// Reads the help text only, so no window has to open for this check.
TEST(SimIdentifiers, LaunchLinkIsAnOptionOfTheWindowGameToo) {
  ProgramResult help = RunProgram(kGame, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--launch-link"), std::string::npos);
}

}  // namespace
}  // namespace e2e
