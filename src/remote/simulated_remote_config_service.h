#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "kit/services_script.h"
#include "remote/firebase_remote_config_service.h"
#include "remote/remote_config_store.h"

// The remote configuration service of this build, steered by the services script's
// "remoteConfig" section (see SimulatedRemoteConfigScript).
//
// A fetch is answered from the script's "values" when it has them; otherwise it is one
// GET of BackendHostsSettings::remoteConfigHost + kFetchPath through engine::Http: a 200 with
// {"entries": {...}} is a success, a 429 throttles until now + its Retry-After seconds, and
// anything else fails for an unknown reason (logged). Activated values are kept in the data
// folder, so a run starts with the ones the last run activated.
//
// Answers come on the main thread, after the script's delay in game time (next frame without
// one); the dependency check answers on a thread of its own, held as outside work so that a
// headless frame waits for it and the answer lands in the next frame. Needs a world.
class SimulatedRemoteConfigService : public FirebaseRemoteConfigService {
 public:
  static constexpr std::string_view kFetchPath = "/remote-config/v1/fetch";

  explicit SimulatedRemoteConfigService(const NimboKit::ServicesScript& script,
                                        std::filesystem::path storeFile = RemoteConfigStore::DefaultFile());
  ~SimulatedRemoteConfigService() override;
  SimulatedRemoteConfigService(const SimulatedRemoteConfigService&) = delete;
  SimulatedRemoteConfigService& operator=(const SimulatedRemoteConfigService&) = delete;

  void CheckAndFixDependenciesAsync(DependencyAnswer answer) override;
  RemoteConfigTask FetchAsync() override;
  RemoteConfigTask ActivateAsync() override;
  RemoteConfigTask SetDefaultsAsync(const RemoteDefaults& defaults) override;

  const std::set<std::string, std::less<>>& Keys() const override;
  std::string StringValue(std::string_view key) const override;
  int64_t LongValue(std::string_view key) const override;
  double DoubleValue(std::string_view key) const override;
  bool BooleanValue(std::string_view key) const override;
  RemoteConfigFetchInfo Info() const override;

  struct State;

 private:
  // Shared with the answers on their way, which find it gone when the service is.
  std::shared_ptr<State> state_;
};
