/*
 * Loads one script file and makes it the current services script, then has the simulated services
 * check their own sections of it. The load must come first, since the checks read from Current().
 * They share one problem list, so a single run reports the mistakes of several sections together.
 */
#include "app/use_services_script.h"

#include <vector>

#include "ads/simulated_ads_script.h"
#include "ads/simulated_social_script.h"
#include "consent/simulated_consent_platform_script.h"
#include "identity/simulated_installed_apps.h"
#include "kit/services_script.h"
#include "progress/shop/store/simulated_store_script.h"
#include "remote/simulated_remote_config_script.h"
#include "stats/simulated_messaging.h"

namespace app {

std::optional<std::string> UseServicesScript(const std::filesystem::path& file) {
  // A file that fails to load ends it here with the loader's own text, and no section is checked.
  if (auto problem = NimboKit::ServicesScript::LoadCurrent(file)) return problem;
  std::vector<std::string> problems;
  SimulatedRemoteConfigScript::Read(
      NimboKit::ServicesScript::Current().Section(SimulatedRemoteConfigScript::kSection), &problems);
  NimboUserConsent::SimulatedConsentPlatformScript::Read(
      NimboKit::ServicesScript::Current().Section(NimboUserConsent::SimulatedConsentPlatformScript::kSection),
      &problems);
  progress::shop::SimulatedStoreScript::Read(
      NimboKit::ServicesScript::Current().Section(progress::shop::SimulatedStoreScript::kSection), &problems);
  AdNetworks::SimulatedAdsScript::Read(
      NimboKit::ServicesScript::Current().Section(AdNetworks::SimulatedAdsScript::kSection), &problems);
  AdNetworks::SimulatedSocialScript::Read(
      NimboKit::ServicesScript::Current().Section(AdNetworks::SimulatedSocialScript::kSection), &problems);
  // The messaging and installed-apps services are checked by building one from its section; these
  // objects are dropped on return, and only their entries in the list matter.
  const stats::SimulatedMessagingService messaging(
      NimboKit::ServicesScript::Current().Section(stats::kMessagingSection), &problems);
  const identity::SimulatedInstalledApps installedApps(
      NimboKit::ServicesScript::Current().Section(identity::kInstalledAppsSection), &problems);
  if (problems.empty()) return std::nullopt;
  std::string joined;
  // The separator goes before every problem but the first: "a" and "b" become "a; b".
  for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
  return "services script " + file.string() + ": " + joined;
}

}  // namespace app
