#pragma once

#include <memory>
#include <string>

#include "identity/installed_apps.h"

namespace identity {

// Whether another app is on the device, starting it and opening its store page.
class AppInstallChecker {
 public:
  // The device's apps (none installed until set).
  static void SetInstalledApps(std::shared_ptr<InstalledApps> apps);

  // Installed when the package manager has a launch intent for it.
  static bool CheckAppInstallation(const std::string& bundleId);
  // Starts the app and answers true; when it is not there or does not start, opens its store
  // page if `isOpenMarket` and answers false.
  static bool Launch(const std::string& bundleId, bool isOpenMarket);
  // The store's page of `bundleId`, the game's own when empty.
  static void OpenStore(const std::string& bundleId);
  static std::string StoreUrl(const std::string& bundleId);
};

}  // namespace identity
