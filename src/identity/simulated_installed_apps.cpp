/*
 * Simulates which apps are installed from two name lists read once at construction. The launch
 * queries then just look names up in the resulting sets, and each start attempt is traced whatever
 * its outcome.
 */
#include "identity/simulated_installed_apps.h"

#include "engine/outside_json.h"
#include "kit/service_trace.h"

namespace identity {

namespace {

constexpr size_t kLongestPackageName = 256;

// Adds the valid names of one list to `into`. A missing list adds nothing, a bad name is reported
// and skipped, and repeated names merge in the set.
void ReadNames(const nlohmann::json& section, const char* field, std::set<std::string>& into,
               std::vector<std::string>* problems) {
  auto list = section.find(field);
  if (list == section.end()) return;
  std::string where = std::string(kInstalledAppsSection) + "." + field;
  if (!list->is_array()) {
    problems->push_back(where + " must be a list of package names, not " + engine::DescribeJsonValue(*list));
    return;
  }
  for (const nlohmann::json& name : *list) {
    // The string test must come first, since get_ref throws on another type. The length is counted
    // in bytes.
    if (!name.is_string() || name.get_ref<const std::string&>().empty() ||
        name.get_ref<const std::string&>().size() > kLongestPackageName) {
      problems->push_back(where + " holds " + engine::DescribeJsonValue(name) +
                          ", which is no package name of 1 to 256 characters");
      continue;
    }
    into.insert(name.get<std::string>());
  }
}

}  // namespace

SimulatedInstalledApps::SimulatedInstalledApps(const nlohmann::json& section,
                                               std::vector<std::string>* problems) {
  // A section that is no object means no installed apps and is not reported as a problem.
  if (!section.is_object()) return;
  ReadNames(section, "packages", packages_, problems);
  ReadNames(section, "launchFails", launchFails_, problems);
}

bool SimulatedInstalledApps::HasLaunchIntent(const std::string& bundleId) {
  return packages_.contains(bundleId);
}

bool SimulatedInstalledApps::StartLaunchIntent(const std::string& bundleId) {
  // A package in both lists has a launch intent but fails to start; one listed just in launchFails
  // counts as not installed.
  bool started = packages_.contains(bundleId) && !launchFails_.contains(bundleId);
  NimboKit::TraceServiceCall(
      {{"event", "installedApps"}, {"call", "launch"}, {"package", bundleId}, {"started", started}});
  return started;
}

}  // namespace identity
