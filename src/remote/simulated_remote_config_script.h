#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The "remoteConfig" section of the services script, which steers SimulatedRemoteConfigService:
//   "values":             {"hint_delay": "3", "rotate_levels": true, "inter_delay": 45}
//                         fetches answer these (numbers and switches as their text) without
//                         HTTP; without it, fetches ask the remote configuration host
//   "throttleSeconds":    30   the first fetch is throttled until 30 s (wall clock) after it
//   "fetchFailures":      2    then the next 2 fetches fail (reason unknown)
//   "dependencyFailures": 1    the first dependency check answers UnavailableOther
//   "delaySeconds":       0.5  game seconds before each answer (check, fetch, activation,
//                              defaults); 0 answers in the next frame
// Every field is optional; an empty section lets everything succeed promptly.
struct SimulatedRemoteConfigScript {
  static constexpr const char* kSection = "remoteConfig";

  std::optional<std::map<std::string, std::string>> values;
  double throttleSeconds = 0;
  int fetchFailures = 0;
  int dependencyFailures = 0;
  double delaySeconds = 0;

  // Reads the section. A field of the wrong form, an unknown field and a value that is not a
  // text, number or switch add a problem to `problems` (when given) and are left out.
  static SimulatedRemoteConfigScript Read(const nlohmann::json& section, std::vector<std::string>* problems);
};
