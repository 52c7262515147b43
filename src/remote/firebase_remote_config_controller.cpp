/*
 * Carries the remote configuration from start-up to its announced update, and holds the overrides
 * of the process. Start has the initializer call InitializeFirebase, which registers defaults and,
 * once the internet is there, starts FetchDataAsync; that loops until a fetch succeeds and then
 * sets _isUpdated. WaitForUpdate, running since Start, sees the flag, raises onUpdated and
 * releases the queued actions. The static readers find the controller through live_, set in
 * AwakeSingleton. The overrides sit outside the object, so they outlast it.
 */
#include "remote/firebase_remote_config_controller.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "backend/nimbo_networking.h"
#include "engine/wall_clock.h"
#include "kit/date_time_text.h"
#include "kit/nimbo_logger.h"
#include "remote/firebase_initializer.h"
#include "remote/firebase_remote_config_controller_settings.h"
#include "remote/remote_keys.h"

namespace {

// Set from the command line before any world exists, read by every run of the process.
std::map<std::string, std::string, std::less<>>& LocalOverrides() {
  // A function's static is built on first use, so it is ready however early the command line is
  // read. The std::less<> comparison lets a string_view be looked up without making a string.
  static std::map<std::string, std::string, std::less<>> overrides;
  return overrides;
}

bool IsLogOn() {
  try {
    // Getting the settings can throw; caught here, a missing bundle cannot end a routine that only
    // wanted to log.
    return FirebaseRemoteConfigControllerSettings::i().isLog;
  } catch (const std::exception&) {
    // No bundle: the loader has said why; the default decides.
    return FirebaseRemoteConfigControllerSettings::kDefaultIsLog;
  }
}

// Made in a function from a named task, nothing braced in the co_await: see WaitForUpdate.
engine::WaitUntil Done(RemoteConfigTask task) {
  // The lambda keeps its own copy of the task, because the parameter is gone by the time the wait
  // is polled.
  return engine::WaitUntil{[task] { return task.IsDone(); }};
}

}  // namespace

void FirebaseRemoteConfigController::UseService(std::shared_ptr<FirebaseRemoteConfigService> service,
                                                WaitForInternet waitForInternet) {
  service_ = std::move(service);
  waitForInternet_ = std::move(waitForInternet);
}

void FirebaseRemoteConfigController::AwakeSingleton() {
  live_ = this;
}

void FirebaseRemoteConfigController::Start() {
  // The action may run long after Start, so it holds a Ref and checks it instead of capturing
  // this.
  engine::Ref<FirebaseRemoteConfigController> self = this;
  if (FirebaseInitializer* initializer = FirebaseInitializer::instance()) {
    initializer->ExecuteOnReady([self] {
      if (FirebaseRemoteConfigController* controller = self.get()) controller->InitializeFirebase();
    });
  }
  // Started whether or not there is an initializer; it simply waits while _isUpdated is false.
  StartCoroutine(WaitForUpdate());
}

void FirebaseRemoteConfigController::Log(std::string_view line) {
  if (IsLogOn()) NimboLogger::Log(std::string(kLogPrefix) + std::string(line));
}

bool FirebaseRemoteConfigController::IsUpdated() {
  const FirebaseRemoteConfigController* controller = live_.get();
  return controller && controller->_isUpdated;
}

void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> action) {
  if (_isUpdated) {
    if (action) action();
    return;
  }
  _waitedActionsQueue.InvokeOnReady(std::move(action));
}

void FirebaseRemoteConfigController::AddDefault(const std::string& key, RemoteDefaultValue value,
                                                bool isApply) {
  // The first default given for a key stays, so a later call with another value does not change
  // it.
  if (defaults.contains(key)) return;
  defaults.emplace(key, std::move(value));
  if (isApply && service_) service_->SetDefaultsAsync(defaults);
}

std::optional<std::string> FirebaseRemoteConfigController::SetLocalOverride(std::string_view key,
                                                                            std::string_view text) {
  // Both checks come before the write: a refused text leaves an earlier override of the key in
  // place, while an accepted one replaces it.
  const RemoteKey* known = RemoteKeys::Find(key);
  if (!known)
    return "unknown remote value \"" + std::string(key) +
           "\"; the known ones are: " + RemoteKeys::KnownNames();
  if (auto expected = RemoteKeys::CheckForm(*known, text))
    return "remote value \"" + std::string(key) + "\" needs " + *expected + ", got \"" + std::string(text) +
           "\"";
  LocalOverrides()[std::string(key)] = std::string(text);
  return std::nullopt;
}

bool FirebaseRemoteConfigController::HasLocalOverride(std::string_view key) {
  return FindLocalOverride(key) != nullptr;
}

void FirebaseRemoteConfigController::ClearLocalOverrides() {
  LocalOverrides().clear();
}

// The pointer leads into the map itself, so use it at once: ClearLocalOverrides makes it dangle.
const std::string* FirebaseRemoteConfigController::FindLocalOverride(std::string_view key) {
  const auto& overrides = LocalOverrides();
  if (overrides.empty()) return nullptr;
  auto found = overrides.find(key);
  return found == overrides.end() ? nullptr : &found->second;
}

// Null both without a live controller and with one that was given no service; GetValue then
// answers with the caller's default.
const FirebaseRemoteConfigService* FirebaseRemoteConfigController::ReadingService() {
  const FirebaseRemoteConfigController* controller = live_.get();
  return controller ? controller->service_.get() : nullptr;
}

float FirebaseRemoteConfigController::RetryDelaySeconds(int failedFetches) {
  // Failures 1, 2 and 3 give 0, 1 and 2 doublings, so 5, 10 and 20 s; the seventh would give 5 *
  // 64 = 320 s and is cut to 300. The clamp keeps the shift in range for a count of 0 and for very
  // long rows of failures.
  int doublings = std::clamp(failedFetches - 1, 0, 16);
  return std::min(kFirstRetrySeconds * static_cast<float>(1 << doublings), kLongestRetrySeconds);
}

void FirebaseRemoteConfigController::InitializeFirebase() {
  Log("Initialize Firebase");
  // Nothing is sent from here: FetchDataAsync hands over the whole map after activation. A default
  // that other code added earlier for one of these keys wins.
  AddDefault("rewarded_count_1", "2", false);
  AddDefault("sessionLenghtToInvokeBonusMessage", "10", false);
  AddDefault("isPartOfBonusExperiment", false, false);
  engine::Ref<FirebaseRemoteConfigController> self = this;
  auto fetch = [self] {
    if (FirebaseRemoteConfigController* controller = self.get())
      controller->StartCoroutine(controller->FetchDataAsync());
  };
  if (waitForInternet_) {
    waitForInternet_(fetch);
  } else {
    NimboNetworking::WaitInternetConnection(fetch);
  }
  Log("RemoteConfig configured and ready!");
}

engine::Routine FirebaseRemoteConfigController::FetchDataAsync() {
  // Ending here leaves _isUpdated false, so onUpdated is not raised and the waiting actions stay
  // queued.
  if (!service_) {
    NimboLogger::LogError(std::string(kLogPrefix) + "no remote configuration service to fetch from");
    co_return;
  }
  // The original gave up after a fetch that did not succeed, leaving everything that waits for
  // the update waiting for the rest of the run. Here it fetches again after a back-off (5 s,
  // 10 s, 20 s ... at most 5 minutes of game time), and a throttled fetch not before the
  // throttle ends. onUpdated still fires once, on the first successful update.
  for (int failed = 1;; ++failed) {
    RemoteConfigTask fetch = service_->FetchAsync();
    co_await Done(fetch);
    // How the task ended only picks the log line; whether to activate or retry is decided by the
    // service's own status below.
    switch (fetch.end()) {
      case RemoteConfigTask::End::Cancelled:
        Log("Fetch canceled.");
        break;
      case RemoteConfigTask::End::Failed:
        Log("Fetch encountered an error.");
        break;
      default:
        Log("Fetch completed successfully!");
        break;
    }
    RemoteConfigFetchInfo info = service_->Info();
    float retry = RetryDelaySeconds(failed);
    switch (info.lastFetchStatus) {
      case LastFetchStatus::Success: {
        // Fetched values are not read until activated, and the defaults follow for keys the server
        // lacks. The flag comes last, because IsUpdated readers and WaitForUpdate take it to mean
        // that the values can be read.
        RemoteConfigTask activation = service_->ActivateAsync();
        co_await Done(activation);
        Log(fmt::format("Data loaded! (last fetch time {}).", NimboKit::FormatDateTime(info.fetchTime)));
        RemoteConfigTask applied = service_->SetDefaultsAsync(defaults);
        co_await Done(applied);
        _isUpdated = true;
        co_return;
      }
      case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
          Log("Fetch throttled until " + NimboKit::FormatDateTime(info.throttledEndTime));
          // With 42.3 s left the wait is rounded up to 43 s, so it does not end just before the
          // throttle does. The larger of this and the back-off counts, which also covers a
          // throttle already over, where the time left is negative.
          double left = info.throttledEndTime.SecondsSince(engine::WallClock::Current().UtcNow());
          retry = std::max(retry, static_cast<float>(std::ceil(left)));
        } else {
          Log("Fetch failed for unknown reason");
        }
        break;
      case LastFetchStatus::Pending:
        Log("Latest Fetch call still pending.");
        break;
    }
    // Reached after a failed or still pending fetch; success has returned above.
    co_await engine::WaitForSeconds{retry};
  }
}

engine::Routine FirebaseRemoteConfigController::WaitForUpdate() {
  // A named wait: GCC 12 destroys a braced temporary in a co_await expression twice.
  engine::WaitUntil updated{[this] { return _isUpdated; }};
  co_await std::move(updated);
  co_await engine::NextFrame{};
  Log("Firebase Remote config updated");
  onUpdated.Raise();
  // Set after the event, since the queue's condition reads this flag: subscribers of onUpdated run
  // before the queued actions.
  updateAnnounced_ = true;
  _waitedActionsQueue.ExecuteQueue();
}
