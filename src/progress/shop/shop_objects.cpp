/*
 * Builds the store and the long-lived objects that use it. The script's section and the shop
 * settings together shape a SimulatedStore, which is handed to InAppManager before that component
 * is created. A run that already has an InAppManager keeps its store and objects.
 */
#include "progress/shop/shop_objects.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "kit/nimbo_logger.h"
#include "kit/services_script.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/shop_popups.h"
#include "progress/shop/shop_settings.h"
#include "progress/shop/store/simulated_store.h"
#include "progress/shop/store/store_sheet.h"
#include "progress/shop/subscription_control.h"

namespace progress::shop {

namespace {

std::shared_ptr<SimulatedStore> MakeStore(const NimboKit::ServicesScript& script, bool storeSheet) {
  std::vector<std::string> problems;
  SimulatedStoreScript section =
      SimulatedStoreScript::Read(script.Section(SimulatedStoreScript::kSection), &problems);
  for (const std::string& problem : problems) NimboLogger::Log("SimulatedStore: " + problem);
  // Without loaded settings the store falls back to "USD" and "$".
  const ShopSettings* settings = ShopSettings::Loaded();
  std::vector<StorePrice> prices;
  for (const CatalogueEntry& entry : ShopSettings::Catalogue())
    prices.push_back({ShopSettings::ProductId(entry), entry.title, entry.description, entry.price});
  // Read before section is moved into the store below; afterwards its contents could not be relied
  // on.
  bool sheet = storeSheet || section.sheet;
  auto store = std::make_shared<SimulatedStore>(
      std::move(section), std::move(prices), settings ? settings->currencyCode : "USD",
      settings ? settings->currencySign : "$", SimulatedStore::DefaultStateFile());
  if (sheet) store->SetSheet(ShowStoreSheet);
  return store;
}

// The flag is read once, when the store is made, so setting it later does not change a store that
// already exists.
bool& SheetForEveryPurchase() {
  static bool always = false;
  return always;
}

}  // namespace

void ShowStoreSheetForEveryPurchase() {
  SheetForEveryPurchase() = true;
}

void CreateShopObjects(const NimboKit::ServicesScript& script) {
  RegisterShopPopupTemplates();
  RegisterStoreSheetTemplate();
  if (InAppManager::instance()) return;
  // SubscriptionControl comes first: the store's catalogue lists its subscriptions.
  if (!SubscriptionControl::Instance())
    engine::GameObject::Create("SubscriptionControl")->AddComponent<SubscriptionControl>();
  // SetStore only affects the next instance, so it has to come before AddComponent.
  InAppManager::SetStore(MakeStore(script, SheetForEveryPurchase()));
  engine::GameObject::Create("InAppManager")->AddComponent<InAppManager>();
}

}  // namespace progress::shop
