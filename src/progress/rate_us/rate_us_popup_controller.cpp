/*
 * Counts events and decides when the player is asked for a review. AwakeSingleton prepares the
 * remote values and the first allowed time, and OnRemoteUpdated sets that time again once the
 * remote configuration has arrived. ShowReviewCheck then tests in turn whether the player has
 * rated, belongs to the chosen percentage, has waited long enough and has gathered enough events,
 * before ShowReviewNow starts the review. The rated flag and the player's percentage are kept in
 * PlayerPrefs, while the next allowed time is held in memory.
 */
#include "progress/rate_us/rate_us_popup_controller.h"

#include <fmt/format.h>

#include "engine/player_prefs.h"
#include "engine/random.h"
#include "kit/date_time_text.h"
#include "kit/nimbo_logger.h"
#include "kit/prefs/player_prefs_manager.h"
#include "kit/scene_search.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "progress/rate_us/inapp_reviews_controller.h"
#include "progress/rate_us/rate_us_popup_controller_settings.h"
#include "remote/firebase_remote_config_controller.h"

namespace progress {

namespace {

constexpr float kStartCheckSeconds = 2;
constexpr float kShowAtOnceSeconds = 0.0001f;

const RateUsPopupControllerSettings& Settings() {
  return RateUsPopupControllerSettings::Current();
}

engine::DateTime UtcNow() {
  return engine::WallClock::Current().UtcNow();
}

// Searched for at each use, so no pointer is kept to a component that may have gone in the
// meantime.
FirebaseRemoteConfigController* LiveRemote() {
  return NimboKit::FindActiveComponent<FirebaseRemoteConfigController>();
}

}  // namespace

void RateUsPopupController::Log(const std::string& line) {
  if (Settings().isLog) NimboLogger::Log("RateUsPopup: " + line);
}

void RateUsPopupController::AwakeSingleton() {
  const RateUsPopupControllerSettings& settings = Settings();
  // Kept apart from nextTimeShow, because OnRemoteUpdated measures the delay from this moment
  // again.
  _timeStart = UtcNow();
  remote_ = std::make_unique<RemoteValues>(RemoteValues{
      FirebaseRemoteCachedValue<int>("rate_review_show_percentage", 100),
      FirebaseRemoteCachedValue<int>("rate_review_delay", settings.secondsToNextShowing),
      FirebaseRemoteCachedValue<int>("rate_review_matches_required", settings.showAfterEventCounted),
      FirebaseRemoteCachedValue<int>("native_review_delay", settings.showNativeAfterHours),
      FirebaseRemoteCachedValue<bool>("native_review_enabled", settings.showNativeEnabled)});
  nextTimeShow = UtcNow().AddSeconds(remote_->_showAfterSeconds.Value());
  Log("Next show allowed at: " + NimboKit::FormatDateTime(nextTimeShow));
  if (settings.isTriggerOnStart && !_isReviewAlreadyTriggeredOnStart) {
    _isReviewAlreadyTriggeredOnStart = true;
    StartCoroutine(CheckOnStart());
  }
}

// The remote configuration is made after the kept objects; by the first frame it is there.
void RateUsPopupController::Start() {
  FirebaseRemoteConfigController* remote = LiveRemote();
  if (!remote) return;
  // With the update already in, the values are applied at once instead of waiting for the event.
  if (FirebaseRemoteConfigController::IsUpdated()) {
    OnRemoteUpdated();
    return;
  }
  // The subscription holds a reference that is checked before use, not a bare `this`, since the
  // event may come after this controller is gone.
  engine::Ref<RateUsPopupController> self = this;
  updatedToken_ = remote->onUpdated.Add([self] {
    if (RateUsPopupController* controller = self.get()) controller->OnRemoteUpdated();
  });
}

void RateUsPopupController::OnDestroy() {
  SingletonMono::OnDestroy();
  // A token of 0 means that there is no subscription to remove.
  if (updatedToken_ != 0)
    if (FirebaseRemoteConfigController* remote = LiveRemote()) remote->onUpdated.Remove(updatedToken_);
}

void RateUsPopupController::OnRemoteUpdated() {
  // Unsubscribes before applying the values, so this subscription acts once. When Start calls
  // directly, the token is 0 and there is nothing to remove.
  if (FirebaseRemoteConfigController* remote = LiveRemote(); remote && updatedToken_ != 0)
    remote->onUpdated.Remove(updatedToken_);
  updatedToken_ = 0;
  int delay = remote_->_showAfterSeconds.Value();
  // Counted from the start, not from the update: with a start at 12:00:00, a delay of 60 and an
  // update at 12:00:10, the next showing is allowed after 12:01:00, not 12:01:10.
  nextTimeShow = _timeStart.AddSeconds(delay);
  Log(fmt::format("Rate percent is {}", remote_->_userPercentage.Value()));
  Log(fmt::format("Set NextTimeShow {} | delay {}", NimboKit::FormatDateTime(nextTimeShow), delay));
}

engine::Routine RateUsPopupController::CheckOnStart() {
  co_await engine::WaitForSecondsRealtime{kStartCheckSeconds};
  // The start itself counts as one event, and a delay of 0 shows the review without a further
  // wait.
  ShowReviewCheck(true, 0);
}

// The number is drawn once and stored, so a player stays on the same side of a given percentage in
// later sessions. A stored number is used even in debug mode.
int RateUsPopupController::PlayerPercent() {
  if (engine::PlayerPrefs::HasKey(kPercentKey)) return engine::PlayerPrefs::GetInt(kPercentKey);
  // The debug value is not stored, so a real number can still be drawn once debug is off.
  if (Settings().isDebug) return 0;
  int percent = engine::Random::Shared().Range(1, 100);
  SetUserRateUsPercent(percent);
  Log(fmt::format("User RateUs percent is {}", percent));
  return percent;
}

void RateUsPopupController::ShowReviewCheck(bool isAddEvent, float delay) {
  // Counting comes before the checks, so an event is kept even when the review is then refused.
  if (isAddEvent) {
    AddEventCounter();
    Log(fmt::format("counted {} events", EventsCounter()));
  }
  if (isAlreadyRated()) {
    Log("Already rated");
    return;
  }
  // With a remote percentage of 30, a player whose number is 30 goes on and one with 45 stops
  // here.
  if (remote_->_userPercentage.Value() < PlayerPercent()) return;
  engine::DateTime now = UtcNow();
  int events = EventsCounter();
  int needed = remote_->_showAfterEvents.Value();
  // Both conditions must hold. The time must be strictly past the allowed moment, while an event
  // count equal to the needed one is enough: 3 of 3 passes.
  if (!(now > nextTimeShow && events >= needed)) {
    Log(fmt::format("Dialog not ready. Time: {} (now:{}) next show: {} delay {} events: {}/{}",
                    NimboKit::FormatDateTime(_timeStart), NimboKit::FormatDateTime(now),
                    NimboKit::FormatDateTime(nextTimeShow), remote_->_showAfterSeconds.Value(), events,
                    needed));
    return;
  }
  Log(fmt::format("Dialog ready! {}/{}", events, needed));
  if (delay <= kShowAtOnceSeconds) {
    ShowReviewNow();
  } else {
    // The checks are not repeated after the wait; ShowAfter goes straight to ShowReviewNow.
    StartCoroutine(ShowAfter(delay));
  }
}

engine::Routine RateUsPopupController::ShowAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  ShowReviewNow();
}

// The review counts as launched only once the store launched it: a failed request or launch
// leaves the player to be asked again later.
void RateUsPopupController::ShowReviewNow() {
  Log("Show Review now");
  // The next showing is put off before the outcome is known, so a failed review also waits the
  // full delay. The event count is left as it is.
  ResetTimeToNextDialogShow();
  // ShowReviewCheck turns rated players away, so by that path this is true only if the flag was
  // set during the delay of ShowAfter.
  if (isAlreadyRated()) {
    OpenStore();
  } else {
    InappReviewsController::Show([] { SetAlreadyRated(true); });
  }
  // Raised without regard to the outcome: the request reports back through its own callback.
  onDialogShow.Raise();
}

void RateUsPopupController::AddEventCounter() {
  SetEventsCounter(EventsCounter() + 1);
}

int RateUsPopupController::EventsCounter() const {
  // EventsCounter and SetEventsCounter must follow the same setting, or a count would be written
  // to one place and read from the other.
  if (Settings().isSaveEventCountingBetweenSessions) return engine::PlayerPrefs::GetInt(kEventsCounterKey);
  return _eventsCounter;
}

void RateUsPopupController::SetEventsCounter(int value) {
  if (Settings().isSaveEventCountingBetweenSessions) {
    engine::PlayerPrefs::SetInt(kEventsCounterKey, value);
    engine::PlayerPrefs::Save();
  } else {
    _eventsCounter = value;
  }
}

bool RateUsPopupController::isAlreadyRated() {
  return engine::PlayerPrefs::GetInt(kAlreadyRatedKey) == 1;
}

void RateUsPopupController::SetAlreadyRated(bool value) {
  engine::PlayerPrefs::SetInt(kAlreadyRatedKey, value ? 1 : 0);
  engine::PlayerPrefs::Save();
}

int RateUsPopupController::userRateUsPercent() {
  return engine::PlayerPrefs::GetInt(kPercentKey);
}

void RateUsPopupController::SetUserRateUsPercent(int value) {
  engine::PlayerPrefs::SetInt(kPercentKey, value);
  engine::PlayerPrefs::Save();
}

void RateUsPopupController::ResetTimeToNextDialogShow() {
  // Measured from now, unlike in OnRemoteUpdated, since the wait starts over with each showing.
  nextTimeShow = UtcNow().AddSeconds(remote_->_showAfterSeconds.Value());
}

void RateUsPopupController::OpenStore() {
  native_popups::MobileNativePopupsController::storePage().OpenStorePage(playStoreUrl());
}

std::string RateUsPopupController::playStoreUrl() {
  return native_popups::MobileNativePopupsController::playStoreUrl();
}

std::string RateUsPopupController::appStoreUrl() {
  return "itms-apps://itunes.apple.com/app/id" + Settings().appStoreId + "?action=write-review";
}

bool RateUsPopupController::isTimeToNativeReview() {
  if (Settings().isDebug) {
    Log("Debug! Native Review shows every time, when called");
    return true;
  }
  double hours = UtcNow().SecondsSince(nativeReviewDate()) / 3600;
  int needed = remote_->_showNativeReviewAfterHours.Value();
  // Logs the time still to wait: with 24 hours needed and 23.5 passed, (24 - 23.5) * 60 = 30
  // minutes. The number turns negative once the wait is over.
  Log(fmt::format("Time to Native Review: last {} minutes", static_cast<int64_t>((needed - hours) * 60)));
  return hours >= needed;
}

// An unreadable stored date counts as now, as the store's own default does.
engine::DateTime RateUsPopupController::nativeReviewDate() {
  try {
    // Falling back to the current time makes the hours passed come out near zero, so a positive
    // wait is not yet met.
    return PlayerPrefsManager::GetDateTime(kNativeReviewKey, UtcNow());
  } catch (const std::invalid_argument&) {
    return UtcNow();
  }
}

void RateUsPopupController::SetNativeReviewDate(engine::DateTime value) {
  PlayerPrefsManager::SetDateTime(kNativeReviewKey, value);
}

}  // namespace progress
