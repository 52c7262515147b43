#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace AdNetworks {

// The "social" section of the services script, which steers the simulated social SDK:
//   "initFails": false       the SDK reports itself not initialised after its start
//   "userId": "100001"       the test user every successful login logs in as
//   "loginSeconds": 0.5      game seconds before a login answers
//   "logins": ["ok", "cancel", "fail"]   successive logins; past the end every login succeeds
//   "shares": ["ok", "cancel", "fail"]   successive shares; past the end every share succeeds
// The test user's picture comes from the graph host (the devserver stands in for it), so its
// answer is scripted there. Every field is optional.
struct SimulatedSocialScript {
  static constexpr const char* kSection = "social";
  static constexpr size_t kMaxUserIdBytes = 64;

  enum class Outcome { Ok, Cancel, Fail };

  bool initFails = false;
  std::string userId = "100001";
  double loginSeconds = 0.5;
  std::deque<Outcome> logins;
  std::deque<Outcome> shares;

  // Reads the section; a field of the wrong form or an unknown field adds a problem (when
  // `problems` is given) and is left out.
  static SimulatedSocialScript Read(const nlohmann::json& section, std::vector<std::string>* problems);
};

}  // namespace AdNetworks
