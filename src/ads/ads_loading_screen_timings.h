#pragma once

#include <string>

namespace AdNetworks {

// One number of the loading screen's countdown, fixed or from the remote configuration: under
// `_keyRemote`, or `RemoteKeyDefault` when that is empty, with `_timing` as the default.
struct AdsLoadingScreenRemoteTiming {
  std::string RemoteKeyDefault;
  float _timing = 2.5f;
  bool _isRemote = false;
  std::string _keyRemote;

  float timing() const;
};

// How long the countdown runs and the number it starts at.
struct AdsLoadingScreenTimings {
  AdsLoadingScreenRemoteTiming _timeToShow;
  AdsLoadingScreenRemoteTiming _startingCount;
};

// The loading screen's settings. With `isSetLegacy` the two fixed values count, not `timings`
// (nor a unit's own).
struct LoadingScreenPopupSettings {
  AdsLoadingScreenTimings timings;
  bool isSetLegacy = true;
  float timeAdsBreakCounting = 2.5f;
  int adsBreakCountingTicks = 3;  // the countdown starts at one more
  bool isTimeStop = false;        // game time stands still while the screen shows
};

// The countdown's start number from a timing: the nearest whole number, a half to the even one.
int RoundStartingCount(float value);

}  // namespace AdNetworks
