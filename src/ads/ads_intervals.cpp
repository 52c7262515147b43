/*
 * Decides whether an interstitial may show yet, by comparing a delay with wall-clock time.
 * `isAllowedToShow` takes the delay from `DelayCurrent`, which picks the first or the normal one,
 * and measures it against a static clock shared by the units. That clock starts itself on first
 * use, and `OnAdsWatch` moves it forward.
 */
#include "ads/ads_intervals.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ads_log.h"
#include "engine/time.h"
#include "remote/firebase_remote_config_controller.h"

namespace AdNetworks {

void AdsIntervals::CheckInit() {
  if (isInitied) return;
  isInitied = true;
  // Backdates the start by the time already run: a first call 12 s into the run stores a moment 12
  // s ago.
  _initTime = engine::WallClock::Current().UtcNow().AddSeconds(-static_cast<double>(engine::Time::time()));
  _lashShowTime = _initTime;
}

void AdsIntervals::OnAdsWatch() {
  CheckInit();
  _lashShowTime = engine::WallClock::Current().UtcNow();
}

engine::DateTime AdsIntervals::lastTimeShow() {
  CheckInit();
  return _lashShowTime;
}

double AdsIntervals::secondsAfterLastAds() {
  CheckInit();
  return engine::WallClock::Current().UtcNow().SecondsSince(_lashShowTime);
}

double AdsIntervals::secondsAfterInit() {
  CheckInit();
  return engine::WallClock::Current().UtcNow().SecondsSince(_initTime);
}

void AdsIntervals::Reset() {
  isInitied = false;
  IntervalsSettings::isShowedOnce = false;
}

RemoteInterval::RemoteInterval(std::string remoteKeyDefault, bool isRemote_, std::string remoteKeyCustom_,
                               float delay_)
    : delay(delay_),
      isRemote(isRemote_),
      remoteKeyCustom(std::move(remoteKeyCustom_)),
      remote_key_default(std::move(remoteKeyDefault)) {}

const std::string& RemoteInterval::remoteDelayKeyCurrent() const {
  return remoteKeyCustom.empty() ? remote_key_default : remoteKeyCustom;
}

float RemoteInterval::Delay() const {
  if (!isRemote || !FirebaseRemoteConfigController::IsUpdated()) return delay;
  return FirebaseRemoteConfigController::GetValue<float>(remoteDelayKeyCurrent(), delay);
}

// The public fields are copied once, at the first delay query; changing them afterwards has no
// effect on this object.
void IntervalsSetting::InitCheck() {
  if (isInited) return;
  isInited = true;
  _intervalNormal = RemoteInterval(KEY_REMOTE_INTER_DELAY, isRemote, remoteKeyCustom, delayBetweenAds);
  _intervalFirst =
      RemoteInterval(KEY_REMOTE_INTER_DELAY_FIRST, isRemoteFirst, remoteKeyFirstCustom, delayFirst);
}

float IntervalsSetting::DelayCurrent() {
  InitCheck();
  if (!IntervalsSettings::isShowedOnce) {
    const float first = _intervalFirst.Delay();
    // A negative first delay means there is none, and the normal delay applies from the start.
    if (first >= 0) {
      AdsLog::Log(fmt::format("delay0 {}", first));
      return first;
    }
    AdsLog::Log(fmt::format("delay1+ {}", _intervalNormal.Delay()));
  }
  return _intervalNormal.Delay();
}

bool IntervalsSetting::isAllowedToShow() {
  const double delay = DelayCurrent();
  // The delay must have passed since both the last ad and the start. With a first delay of 60 and
  // an ad that ended at 40 s, 70 s is refused (30 < 60) and 100 s is allowed.
  return AdsIntervals::secondsAfterLastAds() >= delay && delay <= AdsIntervals::secondsAfterInit();
}

void IntervalsSettings::SetAdsShowed() {
  AdsLog::Log("###### SET ADS SHOWED");
  isShowedOnce = true;
}

}  // namespace AdNetworks
