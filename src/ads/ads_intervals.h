#pragma once

#include <string>

#include "engine/wall_clock.h"

namespace AdNetworks {

// The run's ad clock: when the application started and when the last ad ended, in wall-clock
// UTC, so time spent in the background counts.
class AdsIntervals {
 public:
  static void CheckInit();
  // An ad (interstitial or rewarded) ended now.
  static void OnAdsWatch();
  static engine::DateTime lastTimeShow();
  static double secondsAfterLastAds();
  static double secondsAfterInit();
  // A new run (tests, a restarted world).
  static void Reset();

  static inline bool isInitied = false;

 private:
  static inline engine::DateTime _initTime{};
  static inline engine::DateTime _lashShowTime{};
};

// One delay that may come from remote configuration.
struct RemoteInterval {
  RemoteInterval(std::string remoteKeyDefault, bool isRemote, std::string remoteKeyCustom, float delay);
  const std::string& remoteDelayKeyCurrent() const;
  float Delay() const;

  float delay = 0;
  bool isRemote = false;
  std::string remoteKeyCustom;
  std::string remote_key_default;
};

// The normal delay between ads and the delay before the first interstitial of the run.
struct IntervalsSetting {
  static constexpr const char* KEY_REMOTE_INTER_DELAY = "inter_delay";
  static constexpr const char* KEY_REMOTE_INTER_DELAY_FIRST = "first_inter_delay";

  float delayBetweenAds = 90;
  bool isRemote = true;
  std::string remoteKeyCustom;
  float delayFirst = -1;
  bool isRemoteFirst = true;
  std::string remoteKeyFirstCustom;

  void InitCheck();
  float DelayCurrent();
  bool isAllowedToShow();

 private:
  RemoteInterval _intervalNormal{KEY_REMOTE_INTER_DELAY, false, "", 0};
  RemoteInterval _intervalFirst{KEY_REMOTE_INTER_DELAY_FIRST, false, "", -1};
  bool isInited = false;
};

// The intervals of one interstitial unit.
struct IntervalsSettings {
  IntervalsSetting intervals;
  // An interstitial has been shown in this run.
  static inline bool isShowedOnce = false;

  static void SetAdsShowed();
  float DelayCurrent() { return intervals.DelayCurrent(); }
  bool isAdsAllowed() { return intervals.isAllowedToShow(); }
};

}  // namespace AdNetworks
