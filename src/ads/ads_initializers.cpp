/*
 * Two start-up gates that open from a callback: `IsReady` stays false until the VPN check or the
 * consent controller reports back.
 */
#include "ads/ads_initializers.h"

#include "ads/ad_networks_manager.h"
#include "ads/vpn_gate.h"
#include "consent/user_consent_controller.h"
#include "kit/nimbo_logger.h"

namespace AdNetworks {

void AdNetworksManagerInitializerBase::Log(const std::string& message) {
  NimboLogger::Log("AdNetwInit: " + message);
}

void AdNetworksManagerVpnInitializer::Init() {
  if (AdNetworksManager* manager = AdNetworksManager::instance())
    manager->AddAdsAllowChecker(IsVpnTestPassed);
  ExecuteWhenVpnPassed([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) ConditionsMet();
  });
}

void AdNetworksGDPRInitializer::Init() {
  // With no consent controller, nothing is registered and this gate stays closed.
  if (auto* consent = NimboUserConsent::UserConsentController::instance()) {
    consent->ExecuteOnReady([this] { ConditionsMet(); });
  }
}

}  // namespace AdNetworks
