#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "identity/installed_apps.h"

namespace identity {

// The services script's section "installedApps": the packages the simulated device has and
// those of them whose start fails:
//   {"packages": ["com.tallyrun.app"], "launchFails": ["com.tallyrun.app"]}
// Without the section no app is installed. Every start is written to the service trace.
inline constexpr const char* kInstalledAppsSection = "installedApps";

class SimulatedInstalledApps : public InstalledApps {
 public:
  // What is wrong with the section goes to `problems`; the rest is taken.
  SimulatedInstalledApps(const nlohmann::json& section, std::vector<std::string>* problems);

  bool HasLaunchIntent(const std::string& bundleId) override;
  bool StartLaunchIntent(const std::string& bundleId) override;

 private:
  std::set<std::string> packages_;
  std::set<std::string> launchFails_;
};

}  // namespace identity
