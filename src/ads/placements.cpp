/*
 * Builds the placement text from one remote value and the custom placements added on this device.
 */
#include "ads/placements.h"

#include "ads/ads_log.h"
#include "remote/firebase_remote_config_controller.h"

void Placements::Retrieve() {
  _placementCurrent = FirebaseRemoteConfigController::GetValue<std::string>("max_placement", "");
  _isRetrieved = true;
  AdNetworks::AdsLog::Log("Retrieved placement: " + _placementCurrent);
}

// A remote value "main" with customs a = "x" and b = "y" gives "main|x y". The map orders them by
// identifier, not by time of adding.
std::string Placements::Get() const {
  if (!_isRetrieved) return kInvalid;
  std::string placement = _placementCurrent;
  if (_placementsCustom.empty()) return placement;
  placement += "|";
  bool first = true;
  for (const auto& [identifier, text] : _placementsCustom) {
    const std::string suffix = (first ? "" : " ") + text;
    AdNetworks::AdsLog::Log("Placement custom: " + suffix);
    placement += suffix;
    first = false;
  }
  return placement;
}

void Placements::AddPlacementCustom(const std::string& placement, std::string identifier) {
  // With two entries present the made-up key is "plc_2". Reusing an identifier replaces its text.
  if (identifier.empty()) identifier = "plc_" + std::to_string(_placementsCustom.size());
  _placementsCustom[identifier] = placement;
}
