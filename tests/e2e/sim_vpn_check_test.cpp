// The VPN check of a crumblix-sim session against a real crumblix-devserver: without a VPN it
// passes by itself, with one the backend decides, and a refusal leaves only Try Again or quitting.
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

// The tun0 entry is what makes this a VPN device; the case without a VPN passes "{}" and so lists
// no interfaces.
constexpr const char* kVpnDevice = R"({"networkInterfaces": {"names": ["lo", "wlan0", "tun0"]}})";

// Holds copies of what the run left, so it can be read after the devserver and the scratch folder
// are gone.
struct VpnRun {
  ProgramResult program;
  std::vector<json> states;    // every dump, in order
  std::vector<json> requests;  // the devserver's valid-user requests
};

// Plays one session from start to end. The devserver must be up before the program is given its
// url, and its requests are read before the return destroys it.
VpnRun RunVpnSession(const std::string& name, const std::string& devserverScript, const std::string& services,
                     const std::vector<std::string>& script) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY,
                                        test_support::DevserverOptions().WithScript(devserverScript));
  ScratchFolder scratch(name);
  std::string scriptFile = scratch / "session.jsonl";
  std::ofstream out(scriptFile);
  for (const auto& line : script) out << line << '\n';
  // Closing flushes the buffered lines; without it the program could read a script that is cut
  // short. The services file below is closed by the end of its own statement, as its stream is a
  // temporary.
  out.close();
  std::string servicesFile = scratch / "services.json";
  std::ofstream(servicesFile) << services;
  VpnRun run;
  run.program =
      RunProgram(kSim, {"session", "--script", scriptFile, "--data-dir", scratch / "data", "--backend",
                        server.url(), "--consent", "accept-all", "--services", servicesFile});
  std::istringstream lines(run.program.out);
  // Output lines that are not JSON parse to a discarded value instead of throwing, and so fail the
  // object test. What remains is kept only if it has a "vpn" entry.
  for (std::string line; std::getline(lines, line);) {
    json parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("vpn")) run.states.push_back(parsed);
  }
  // The empty default lets a request without a path be passed over.
  for (const json& request : server.Requests())
    if (request.value("path", "") == "/c/s") run.requests.push_back(request);
  return run;
}

// Each row pairs a device and a backend answer with the expected outcome. The last two rows show
// that an answer that cannot be read counts like a plain refusal.
TEST(SimVpnCheck, DecidesByInterfaceAndBackendAnswer) {
  struct Case {
    const char* name;
    const char* services;
    const char* devserver;
    bool passed;
    const char* vdHeader;
  };
  // The row without a VPN has no scripted answer and must still pass, though a request is expected
  // from it too, with "vd" set to "false".
  const Case cases[] = {
      {"no-vpn", "{}", "", true, "false"},
      {"vpn-valid-user", kVpnDevice, R"({"paths": {"/c/s": {"body": {"isValidUser": true}}}})", true, "true"},
      {"vpn-refused", kVpnDevice, R"({"paths": {"/c/s": {"body": {"isValidUser": false}}}})", false, "true"},
      {"vpn-bad-answer", kVpnDevice, R"({"paths": {"/c/s": {"body": "not json"}}})", false, "true"},
  };
  for (const Case& c : cases) {
    VpnRun run = RunVpnSession(std::string("vpn-") + c.name, c.devserver, c.services,
                               {R"({"op":"wait","until":2.5})", R"({"op":"dump"})"});
    ASSERT_EQ(run.program.exitCode, 0) << c.name << run.program.err;
    ASSERT_FALSE(run.states.empty()) << c.name;
    // The first state is the scripted dump at 2.5, not the one at the end of the run.
    const json& state = run.states.front();
    EXPECT_EQ(state["vpn"]["isTestPassed"], c.passed) << c.name << state["vpn"].dump();
    EXPECT_EQ(state["vpn"]["overlay"], c.passed ? 0.0 : 1.0) << c.name;
    // Until the check passes the ads chain waits at its first gate.
    EXPECT_EQ(state["ads"]["initialized"], c.passed) << c.name;
    // The popup must be open exactly when the check failed: for "vpn-valid-user" both sides are
    // false, for "vpn-refused" both are true.
    EXPECT_EQ(!state["nativePopups"]["open"].is_null(), !c.passed) << c.name;
    if (!c.passed) {
      EXPECT_EQ(state["nativePopups"]["open"]["buttons"][0], "Try Again") << c.name;
    }
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(run.requests.empty()) << c.name;
    EXPECT_EQ(run.requests.back()["headers"]["vd"], c.vdHeader) << c.name;
    EXPECT_NE(run.requests.back()["query"].get<std::string>().find("package="), std::string::npos);
  }
}

// A status of 500 is treated as a refusal. Button 0 is Try Again, and the two seconds after it
// leave time for a second answer, which is again 500, so the popup must return before it is
// dismissed.
TEST(SimVpnCheck, ServerErrorShowsTheMessageTryAgainAsksAgainAndDismissQuits) {
  VpnRun run =
      RunVpnSession("vpn-server-error", R"({"paths": {"/c/s": {"status": 500}}})", kVpnDevice,
                    {R"({"op":"wait","until":3})", R"({"op":"dump"})", R"({"op":"native","button":0})",
                     R"({"op":"wait","seconds":2})", R"({"op":"dump"})", R"({"op":"native","dismiss":true})",
                     R"({"op":"wait","seconds":1})", R"({"op":"dump"})"});
  ASSERT_EQ(run.program.exitCode, 0) << run.program.err;
  ASSERT_GE(run.states.size(), 2u);
  const json& first = run.states[0];
  EXPECT_FALSE(first["vpn"]["isTestPassed"].get<bool>());
  EXPECT_EQ(first["nativePopups"]["open"]["title"], "Warning");
  EXPECT_EQ(first["nativePopups"]["open"]["message"],
            "In order to play this game you must disable your VPN connection");
  const json& afterTryAgain = run.states[1];
  // The popup looks the same before and after, so the program's own request count is what proves
  // that it asked again. The devserver's list confirms this from the other side.
  EXPECT_GT(afterTryAgain["vpn"]["requests"].get<int>(), first["vpn"]["requests"].get<int>());
  EXPECT_FALSE(afterTryAgain["nativePopups"]["open"].is_null()) << "the refusal comes back";
  EXPECT_GE(run.requests.size(), 2u);
  // The dismissal quits: the run ends before its last dump.
  EXPECT_EQ(run.states.back()["status"], "quit") << run.states.back()["status"];
  // Two dumps before the dismissal and the closing state with status "quit" make three.
  EXPECT_EQ(run.states.size(), 3u);
}

// Both dumps show a passed check, so a result merely kept from before the absence would look the
// same; the higher request count tells them apart.
TEST(SimVpnCheck, ReturnToTheGameDecidesAfreshWithANewRequest) {
  VpnRun run =
      RunVpnSession("vpn-return", R"({"paths": {"/c/s": {"body": {"isValidUser": true}}}})", kVpnDevice,
                    {R"({"op":"wait","until":3})", R"({"op":"dump"})", R"({"op":"away","seconds":60})",
                     R"({"op":"wait","seconds":2})", R"({"op":"dump"})"});
  ASSERT_EQ(run.program.exitCode, 0) << run.program.err;
  ASSERT_GE(run.states.size(), 2u);
  EXPECT_TRUE(run.states[0]["vpn"]["isTestPassed"].get<bool>());
  EXPECT_TRUE(run.states[1]["vpn"]["isTestPassed"].get<bool>());
  EXPECT_GT(run.states[1]["vpn"]["requests"].get<int>(), run.states[0]["vpn"]["requests"].get<int>());
}

}  // namespace
}  // namespace e2e
