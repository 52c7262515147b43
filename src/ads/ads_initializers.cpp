#include "ads/ads_initializers.h"

#include "ads/ad_networks_manager.h"
#include "consent/user_consent_controller.h"
#include "kit/nimbo_logger.h"

namespace AdNetworks {

namespace {
// The VPN check's answer until it exists.
bool IsVpnTestPassed() {
  return true;
}
}  // namespace

void AdNetworksManagerInitializerBase::Log(const std::string& message) {
  NimboLogger::Log("AdNetwInit: " + message);
}

void AdNetworksManagerVpnInitializer::Init() {
  if (AdNetworksManager* manager = AdNetworksManager::instance())
    manager->AddAdsAllowChecker(IsVpnTestPassed);
  if (IsVpnTestPassed()) ConditionsMet();
}

void AdNetworksGDPRInitializer::Init() {
  if (auto* consent = NimboUserConsent::UserConsentController::instance()) {
    consent->ExecuteOnReady([this] { ConditionsMet(); });
  }
}

}  // namespace AdNetworks
