#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/wall_clock.h"
#include "remote/remote_config_task.h"

// Whether the service's platform parts can be used; anything but Available names why not.
enum class DependencyStatus {
  Available,
  UnavailableMissing,         // a part is not installed
  UnavailableDisabled,        // a part is switched off on the device
  UnavailableUpdateRequired,  // a part is too old
  UnavailableOther,
};
std::string_view ToName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Throttled };

// What the service tells of its last fetch.
struct RemoteConfigFetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
  engine::DateTime throttledEndTime;  // UTC; fetching before it is throttled
  engine::DateTime fetchTime;         // UTC of the last successful fetch
};

// An in-app default: a text or a switch.
using RemoteDefaultValue = std::variant<std::string, bool>;
using RemoteDefaults = std::map<std::string, RemoteDefaultValue, std::less<>>;

// Our side of the remote configuration service: what the controller needs, so that a real
// platform's service can be plugged in behind it. Values are texts, as the service keeps them;
// a key reads as its fetched and activated value, else its in-app default. Every method is
// called on the main thread; tasks are polled, never waited on.
class FirebaseRemoteConfigService {
 public:
  using DependencyAnswer = std::function<void(DependencyStatus)>;

  virtual ~FirebaseRemoteConfigService() = default;

  // Checks (and where it can, fixes) what the service depends on. `answer` runs once, on a
  // thread of the service, not the main thread.
  virtual void CheckAndFixDependenciesAsync(DependencyAnswer answer) = 0;
  // Fetches the values the server holds now; they take effect only when activated.
  virtual RemoteConfigTask FetchAsync() = 0;
  // Makes the last fetched values the ones read.
  virtual RemoteConfigTask ActivateAsync() = 0;
  // Replaces the in-app defaults.
  virtual RemoteConfigTask SetDefaultsAsync(const RemoteDefaults& defaults) = 0;

  // Every key that reads as something: activated and default ones.
  virtual const std::set<std::string, std::less<>>& Keys() const = 0;
  // The service's readings of a key's value (a key it does not know reads as empty text).
  virtual std::string StringValue(std::string_view key) const = 0;
  virtual int64_t LongValue(std::string_view key) const = 0;
  virtual double DoubleValue(std::string_view key) const = 0;
  virtual bool BooleanValue(std::string_view key) const = 0;

  virtual RemoteConfigFetchInfo Info() const = 0;
};
