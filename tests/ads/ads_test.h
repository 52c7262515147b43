#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/ads_intervals.h"
#include "ads/simulated_mediation_service.h"
#include "ads/simulated_partner_sdks.h"
#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "kit/services_script.h"
#include "remote/firebase_remote_config_controller.h"
#include "remote/remote_config_start.h"
#include "remote/simulated_remote_config_service.h"
#include "support/scratch_folder.h"

namespace ads_test {

// A world at 60 frames a second with a simulated wall clock, a fresh preference store, the
// simulated mediation service steered by `script`, and a manager made with them.
class AdsTest : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;

  AdsTest() {
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::DataFolder::SetPath(data_.path());
    engine::WallClock::SetCurrent(clock_);
    AdNetworks::AdsIntervals::Reset();
  }
  ~AdsTest() override {
    if (manager_) engine::GameObject::Destroy(manager_->gameObject());
    engine::WallClock::SetCurrent(nullptr);
    engine::DataFolder::SetPath({});
  }

  // Makes the manager with the simulated services and starts it.
  AdNetworksManager& Start(AdNetworks::SimulatedAdsScript script = {}, AdsCollaborators extra = {}) {
    service_ = std::make_shared<AdNetworks::SimulatedMediationService>(std::move(script));
    extra.mediation = service_;
    if (!extra.preBid) extra.preBid = std::make_shared<AdNetworks::SimulatedPreBidService>();
    AdNetworksManager::SetCollaborators(std::move(extra));
    manager_ = AdNetworksManager::instance();
    return *manager_;
  }

  // Initialises the service and waits until the default units have loaded.
  AdNetworksManager& StartLoaded(AdNetworks::SimulatedAdsScript script = {}, AdsCollaborators extra = {}) {
    AdNetworksManager& manager = Start(std::move(script), std::move(extra));
    manager.Initialize(true);
    StepSeconds(4);
    return manager;
  }

  // Starts the remote configuration answered by the services script `text`; it begins in the
  // next frame.
  void BeginRemote(std::string_view text) {
    std::string error;
    std::optional<NimboKit::ServicesScript> script = NimboKit::ServicesScript::Parse(text, "test", &error);
    ASSERT_TRUE(script) << error;
    StartRemoteConfig(std::make_shared<SimulatedRemoteConfigService>(*script),
                      [](std::function<void()> action) { action(); });
  }
  // Steps until the remote configuration has updated (at most a minute of game time).
  void StepUntilRemoteUpdated() {
    for (int i = 0; i < 60 * kFramesPerSecond && !FirebaseRemoteConfigController::IsUpdated(); ++i)
      world_.Step();
    ASSERT_TRUE(FirebaseRemoteConfigController::IsUpdated());
  }
  void StartRemote(std::string_view text) {
    BeginRemote(text);
    StepUntilRemoteUpdated();
  }

  // Ends the manager, so that the next Start makes a new one.
  void StopManager() {
    if (manager_) engine::GameObject::Destroy(manager_->gameObject());
    manager_ = nullptr;
    world_.Step();
    world_.Step();
  }

  // Steps frames until game time reaches `seconds` since the test began.
  void StepTo(double seconds) {
    while (engine::Time::time() + 1e-4 < seconds) world_.Step();
  }
  void StepSeconds(double seconds) { StepTo(engine::Time::time() + seconds); }
  double Now() const { return engine::Time::time(); }

  crumblix_test::ScratchFolder data_;
  engine::LogCapture log_;
  std::shared_ptr<engine::SimulatedWallClock> clock_ =
      std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1'790'000'000));
  engine::World world_;
  std::shared_ptr<AdNetworks::SimulatedMediationService> service_;
  AdNetworksManager* manager_ = nullptr;
};

}  // namespace ads_test
