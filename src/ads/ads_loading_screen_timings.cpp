#include "ads/ads_loading_screen_timings.h"

#include <cmath>

#include "remote/firebase_remote_config_controller.h"

namespace AdNetworks {

float AdsLoadingScreenRemoteTiming::timing() const {
  if (!_isRemote) return _timing;
  const std::string& key = _keyRemote.empty() ? RemoteKeyDefault : _keyRemote;
  if (key.empty()) return _timing;
  return FirebaseRemoteConfigController::GetValue<float>(key, _timing);
}

int RoundStartingCount(float value) {
  // std::nearbyint rounds in the default mode: to nearest, ties to even.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace AdNetworks
