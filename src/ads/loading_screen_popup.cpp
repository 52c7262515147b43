/*
 * Covers the screen until an ad can start, then reports success or failure. Show stores the unit
 * and its callbacks and starts the Showing coroutine, which counts down, waits for the load and
 * runs one callback. Hide clears _isShowing, which ends the coroutine. Update is the time limit
 * for a cover nobody takes down. SetPanel can stop game time, so the waits run on unscaled time.
 */
#include "ads/loading_screen_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/ad_unit.h"
#include "ads/ads_log.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/ui/interface_parts.h"
#include "popups/popup_parts.h"

namespace AdNetworks {

void LoadingScreenPopup::AwakeSingleton() {
  live_ = this;
  engine::GameObject* panel = engine::GameObject::Create("Panel", &transform());
  gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 990;
  engine::Image* shade = game::AddImage("Shade", panel->transform(), "", {4000, 4000}, {0, 0});
  shade->color = engine::Color::FromHex(0x000000, 0.6f);
  // The shade takes the touches, so the interface below doesn't react while the cover is up.
  shade->raycastTarget = true;
  _textCountdown = popups::AddLabel("Countdown", panel->transform(), "", 64, {0, 0});
  _panel = panel;
  panel->SetActive(false);
}

void LoadingScreenPopup::OnDestroy() {
  // Another instance may have registered itself since; its pointer must stay.
  if (live_ == this) live_ = nullptr;
  SingletonMono<LoadingScreenPopup>::OnDestroy();
}

const std::string& LoadingScreenPopup::countdownText() const {
  static const std::string none;
  return _textCountdown ? _textCountdown->text : none;
}

const AdsLoadingScreenTimings& LoadingScreenPopup::timings() const {
  return _timingsCurrent ? *_timingsCurrent : settings.timings;
}

float LoadingScreenPopup::timeAdsBreakCounting() const {
  return settings.isSetLegacy ? settings.timeAdsBreakCounting : timings()._timeToShow.timing();
}

int LoadingScreenPopup::startingCount() const {
  return settings.isSetLegacy ? settings.adsBreakCountingTicks + 1
                              : RoundStartingCount(timings()._startingCount.timing());
}

void LoadingScreenPopup::Show(std::weak_ptr<AdUnit> unit, std::function<void()> onShow,
                              std::function<void()> onFail) {
  _adUnit = std::move(unit);
  _actionOnShow = std::move(onShow);
  _onFail = std::move(onFail);
  if (_isShowing) {
    // The running coroutine serves the new request, so no second one starts. Resetting the timer
    // begins its current wait again.
    timer = 0;
    return;
  }
  // Outside ad-break mode the tiny length lets the countdown loop end after about one frame, and
  // the load wait follows.
  lengthCurrent_ = isAdsBreak ? timeAdsBreakCounting() : 0.001f;
  engine::Routine routine = Showing(lengthCurrent_, isAdsBreak);
  StartCoroutine(std::move(routine));
}

// The saved time scale is restored only while the panel is active, so hiding twice doesn't write
// back an outdated value. Showing twice in a row would save the 0 set here, which Show prevents
// through _isShowing.
void LoadingScreenPopup::SetPanel(bool visible) {
  if (visible) {
    timeEnabled = engine::Time::unscaledTime();
    if (settings.isTimeStop) {
      _timescale = engine::Time::timeScale();
      engine::Time::SetTimeScale(0);
    }
  } else if (settings.isTimeStop && _panel && _panel->activeSelf()) {
    engine::Time::SetTimeScale(_timescale);
  }
  if (_panel) _panel->SetActive(visible);
}

engine::Routine LoadingScreenPopup::Showing(float length, bool countdown) {
  SetPanel(true);
  _isShowing = true;
  co_await engine::NextFrame{};
  timer = 0;
  const int start = startingCount();
  while (_isShowing && timer < length) {
    if (countdown && _textCountdown) {
      // With a start of 3 and a length of 2 s, the text is 4 on the first pass, then 3 up to 0.5
      // s, 2 up to 1 s, 1 up to 1.5 s and 0 until the end.
      const float left = std::clamp(1 - timer / length, 0.0f, 1.0f);
      _textCountdown->text = std::to_string(static_cast<int>(static_cast<float>(start + 1) * left));
    }
    co_await engine::NextFrame{};
    timer += engine::Time::unscaledDeltaTime();
  }
  timer = 0;
  std::shared_ptr<AdUnit> unit = _adUnit.lock();
  // An ad that is already loaded passes at once. A unit that no longer exists can't load, so the
  // full 4 s pass before onFail.
  while (_isShowing && (!unit || unit->loadStatus() != LoadStatus::loaded) && timer < _timeToShow) {
    co_await engine::NextFrame{};
    timer += engine::Time::unscaledDeltaTime();
  }
  // After Hide neither callback runs. Otherwise _isShowing stays true past the callback, and the
  // cover remains until Hide is called.
  if (!_isShowing) co_return;
  // Taken before they run: a callback may start the next show.
  std::function<void()> onShow = std::move(_actionOnShow);
  std::function<void()> onFail = std::move(_onFail);
  _actionOnShow = nullptr;
  _onFail = nullptr;
  if (unit && unit->loadStatus() == LoadStatus::loaded) {
    AdsLog::Log("###Spinner: Show Action!");
    if (onShow) onShow();
  } else {
    AdsLog::Log("###Spinner: FAIL Action!");
    if (onFail) onFail();
  }
}

void LoadingScreenPopup::Hide() {
  if (!_isShowing) return;
  AdsLog::Log("##### HIDE");
  _isShowing = false;
  _adUnit.reset();
  _actionOnShow = nullptr;
  _onFail = nullptr;
  timer = 5;
  SetPanel(false);
}

void LoadingScreenPopup::Update() {
  if (!_panel || !_panel->activeSelf()) return;
  // The countdown and the load wait run one after the other: the safety waits for both.
  const float limit = lengthCurrent_ + _timeToShow + kSafetyMarginSeconds;
  // A countdown of 3 s gives a limit of 3 + 4 + 0.2 = 7.2 s from the moment the panel appeared.
  if (engine::Time::unscaledTime() - timeEnabled <= limit) return;
  // Taken out first because Hide empties both callbacks.
  std::function<void()> onFail = std::move(_onFail);
  const bool pending = static_cast<bool>(_actionOnShow) || static_cast<bool>(onFail);
  Hide();
  // A show still waiting for its outcome is told it failed, so its caller does not wait for ever.
  if (pending && onFail) onFail();
}

// Returning to the app drops a show in progress without running its callbacks.
void LoadingScreenPopup::OnApplicationPause(bool paused) {
  if (paused) return;
  if (_isShowing) Hide();
  SetPanel(false);
}

}  // namespace AdNetworks
