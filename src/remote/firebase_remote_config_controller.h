#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object.h"
#include "engine/routine.h"
#include "kit/routines/condition_wait_action_queue.h"
#include "kit/singleton_mono.h"
#include "remote/action_event.h"
#include "remote/firebase_remote_config_service.h"
#include "remote/remote_value_text.h"

// The game's door to the remote configuration. Once the initializer is ready and the internet
// is reachable it fetches, activates and applies the in-app defaults; from then on it counts as
// updated: onUpdated is raised once and the actions waiting in ExecuteWhenInited run.
//
// Values are read with GetValue, which works with or without a controller: a local override
// (--set remote.NAME=VALUE) wins for the whole run; else the service's value when the service
// knows the key; else the caller's default. Without a controller (the bot) only overrides and
// defaults answer.
class FirebaseRemoteConfigController : public SingletonMono<FirebaseRemoteConfigController> {
 public:
  static constexpr const char* kName = "FirebaseRemoteConfigController";
  static constexpr std::string_view kLogPrefix = "[FirebaseRemote]: ";
  // Retries after a fetch that did not succeed wait this long, doubling up to the longest.
  static constexpr float kFirstRetrySeconds = 5;
  static constexpr float kLongestRetrySeconds = 300;

  // Runs its action once the internet is reachable.
  using WaitForInternet = std::function<void(std::function<void()>)>;

  // The collaborators, given before the first frame. Without `waitForInternet`,
  // NimboNetworking::WaitInternetConnection.
  void UseService(std::shared_ptr<FirebaseRemoteConfigService> service, WaitForInternet waitForInternet = {});

  // The in-app defaults, handed to the service after each activation.
  RemoteDefaults defaults;
  // Raised once, on the main thread, a frame after the first successful update.
  ActionEvent onUpdated;

  // The live controller has updated the values from the server in this run.
  static bool IsUpdated();
  // Runs the action now when updated (an empty one is ignored), else after onUpdated's
  // subscribers, in the order given.
  void ExecuteWhenInited(std::function<void()> action);
  // Adds a default unless the key has one; with `isApply` then hands all of them to the
  // service (not waiting for it). A key that has a default changes nothing and sends nothing.
  void AddDefault(const std::string& key, RemoteDefaultValue value, bool isApply);
  // A literal would otherwise become a switch.
  void AddDefault(const std::string& key, const char* text, bool isApply) {
    AddDefault(key, RemoteDefaultValue(std::string(text)), isApply);
  }

  // T: std::string, int64_t, double and bool read as the service reads them; int and float
  // parse the text (0 when it does not parse; a float takes "," as the decimal point).
  template <class T>
  static T GetValue(std::string_view key, T defValue);

  // The local override: `text` for `key` wins over fetched, cached and default values for the
  // rest of the process. Nothing when taken, else why not (an unknown key, naming the known
  // ones, or a value not of the key's type, naming the type).
  static std::optional<std::string> SetLocalOverride(std::string_view key, std::string_view text);
  static bool HasLocalOverride(std::string_view key);
  static void ClearLocalOverrides();

  // Seconds before retrying after `failedFetches` fetches in a row did not succeed (1, 2, ...).
  static float RetryDelaySeconds(int failedFetches);

  void Start() override;

 protected:
  void AwakeSingleton() override;

 private:
  static const FirebaseRemoteConfigService* ReadingService();
  static const std::string* FindLocalOverride(std::string_view key);
  template <class T>
  static T ReadText(const std::string& text);

  void InitializeFirebase();
  engine::Routine FetchDataAsync();
  engine::Routine WaitForUpdate();
  static void Log(std::string_view line);

  std::shared_ptr<FirebaseRemoteConfigService> service_;
  WaitForInternet waitForInternet_;
  bool _isUpdated = false;
  // onUpdated has been raised: the queue's actions may run.
  bool updateAnnounced_ = false;
  ConditionWaitActionQueue _waitedActionsQueue{[this] { return updateAnnounced_; }};
  static inline engine::Ref<FirebaseRemoteConfigController> live_;
};

template <class T>
T FirebaseRemoteConfigController::ReadText(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return remote_text::ParseInt64(text).value_or(0);
  } else if constexpr (std::is_same_v<T, double>) {
    return remote_text::ParseDouble(text).value_or(0);
  } else if constexpr (std::is_same_v<T, bool>) {
    return remote_text::ParseBool(text).value_or(false);
  } else if constexpr (std::is_same_v<T, int>) {
    return remote_text::ParseInt32(text).value_or(0);
  } else {
    static_assert(std::is_same_v<T, float>,
                  "remote values read as text, int64_t, double, bool, int or float");
    return remote_text::ParseFloat(text).value_or(0);
  }
}

template <class T>
T FirebaseRemoteConfigController::GetValue(std::string_view key, T defValue) {
  if (const std::string* local = FindLocalOverride(key)) return ReadText<T>(*local);
  const FirebaseRemoteConfigService* service = ReadingService();
  if (!service || !service->Keys().contains(key)) return defValue;
  if constexpr (std::is_same_v<T, std::string>) {
    return service->StringValue(key);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return service->LongValue(key);
  } else if constexpr (std::is_same_v<T, double>) {
    return service->DoubleValue(key);
  } else if constexpr (std::is_same_v<T, bool>) {
    return service->BooleanValue(key);
  } else {
    return ReadText<T>(service->StringValue(key));
  }
}
