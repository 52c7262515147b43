#include "identity/app_install_checker.h"

#include <utility>

#include "identity/report_query.h"
#include "kit/nimbo_logger.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "native_popups/store_page_settings.h"

namespace identity {

namespace {

std::shared_ptr<InstalledApps>& Apps() {
  static std::shared_ptr<InstalledApps> apps;
  return apps;
}

}  // namespace

void AppInstallChecker::SetInstalledApps(std::shared_ptr<InstalledApps> apps) {
  Apps() = std::move(apps);
}

bool AppInstallChecker::CheckAppInstallation(const std::string& bundleId) {
  return Apps() && Apps()->HasLaunchIntent(bundleId);
}

bool AppInstallChecker::Launch(const std::string& bundleId, bool isOpenMarket) {
  if (CheckAppInstallation(bundleId) && Apps()->StartLaunchIntent(bundleId)) return true;
  NimboLogger::Log("AppInstallChecker: app not started");
  if (isOpenMarket) OpenStore(bundleId);
  return false;
}

std::string AppInstallChecker::StoreUrl(const std::string& bundleId) {
  std::string id = bundleId.empty() ? StorePageSettings::PackageName() : bundleId;
  return "https://play.google.com/store/apps/details?id=" + PercentEncode(id);
}

void AppInstallChecker::OpenStore(const std::string& bundleId) {
  native_popups::MobileNativePopupsController::storePage().OpenStorePage(StoreUrl(bundleId));
}

}  // namespace identity
