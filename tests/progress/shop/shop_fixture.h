#pragma once

// A headless game with the shop's kept objects on a scratch data folder and a simulated wall
// clock. Restart() ends the run and begins a new one on the same folder, as a relaunch (or a
// crash, since nothing is saved on the way out) would.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "progress/coins.h"
#include "progress/game_data.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/shop_settings.h"
#include "progress/shop/store/simulated_store.h"
#include "progress/shop/subscription_control.h"
#include "support/scratch_folder.h"

namespace progress::shop {

class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    engine::DataFolder::SetPath(folder_.path());
    engine::WallClock::SetCurrent(clock_);
    Start();
  }
  ~ShopTest() override {
    Stop();
    engine::WallClock::SetCurrent(nullptr);
    engine::DataFolder::SetPath({});
  }

  void Start() {
    engine::PlayerPrefs::LoadFrom(folder_.path());
    world_.emplace();
    data_ = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    control_ = engine::GameObject::Create("SubscriptionControl")->AddComponent<SubscriptionControl>();
    std::vector<StorePrice> prices;
    for (const CatalogueEntry& entry : settings_.catalogue)
      prices.push_back({ShopSettings::ProductId(entry), entry.title, entry.description, entry.price});
    store_ =
        std::make_shared<SimulatedStore>(script_, prices, "USD", "$", SimulatedStore::DefaultStateFile());
    InAppManager::SetStore(store_);
    manager_ = engine::GameObject::Create("InAppManager")->AddComponent<InAppManager>();
    Frames(3);
  }
  void Stop() {
    InAppManager::SetStore(nullptr);
    store_.reset();
    world_.reset();
  }
  void Restart() {
    Stop();
    Start();
  }
  void Frames(int count) {
    for (int k = 0; k < count; ++k) world_->Step();
  }
  // Buys a coin pack (1 ... 5) as its button does, and lets the store answer.
  void BuyPack(int32_t pack) {
    manager_->SelectedPack = pack;
    manager_->BuyCoinPack(false);
    Frames(3);
  }
  void BuySubscription(const std::string& id) {
    manager_->BuySubscription(id);
    Frames(3);
  }
  static std::string Weekly() { return InAppManager::FirstSubscriptionId(); }
  int32_t Coins() const { return CoinBalance(); }

  crumblix_test::ScratchFolder folder_;
  std::shared_ptr<engine::SimulatedWallClock> clock_ =
      std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1'767'268'800));
  ShopSettings settings_;
  SimulatedStoreScript script_;
  std::optional<engine::World> world_;
  GameData* data_ = nullptr;
  SubscriptionControl* control_ = nullptr;
  InAppManager* manager_ = nullptr;
  std::shared_ptr<SimulatedStore> store_;
};

}  // namespace progress::shop
