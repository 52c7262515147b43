// crumblix-sim play and the remote configuration: the values the services script answers are
// activated, kept in the data folder for the next run, and cached for the readers that cache.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

json ReadJsonFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

TEST(SimRemoteConfig, AThrottledFetchIsRetriedAndItsValuesAreKeptAndCached) {
  ScratchFolder scratch("crumblix-e2e-remote-config");
  const std::string services = scratch / "services.json";
  std::ofstream(services) << R"({"remoteConfig": {"throttleSeconds": 30, "values": {"hint_delay": "20"}}})";
  const std::string data = scratch / "data";
  ProgramResult played = RunPlay(scratch, {"--level", "8", "--data-dir", data, "--services", services, "-v"},
                                 {R"({"op":"idle","seconds":40})"});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const std::vector<std::string> inOrder = {"[FirebaseRemote]: Fetch throttled until",
                                            "[FirebaseRemote]: Fetch completed successfully!",
                                            "[FirebaseRemote]: Firebase Remote config updated"};
  size_t from = 0;
  for (const std::string& line : inOrder) {
    size_t at = played.err.find(line, from);
    ASSERT_NE(at, std::string::npos) << line << "\n" << played.err;
    from = at;
  }
  EXPECT_EQ(ReadJsonFile(data + "/remote_config.json"), (json{{"values", {{"hint_delay", "20"}}}}));
  EXPECT_EQ(ReadJsonFile(data + "/prefs.json")["values"]["hint_delay_cached"], (json{{"float", 20.0}}));
}

}  // namespace
}  // namespace e2e
