#pragma once

// The shop's settings, from the bundle section "shopSettings": the store's catalogue with the
// prices it answers, the subscriptions with their weekly coins, whether the weekly payout runs
// ("DebugReward"), and whether the maintenance switches exist at all.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

namespace progress::shop {

struct CatalogueEntry {
  std::string id;  // "{0}" stands for the application's identifier
  std::string title;
  std::string description;
  double price = 0;
  bool subscription = false;
  int32_t coins = 0;  // a subscription's coins per purchase and per week
};

class ShopSettings : public SerializableSettings<ShopSettings> {
 public:
  static constexpr const char* kFieldName = "shopSettings";

  bool isLog = true;
  bool DebugReward = true;
  // The maintenance switches ResetPlayerPrefs and ResetSubscription are honoured only with this.
  bool debugSwitches = false;
  std::string currencyCode = "USD";
  std::string currencySign = "$";
  std::vector<CatalogueEntry> catalogue = DefaultCatalogue();

  void Read(NimboKit::SettingsReader& reader);

  static std::vector<CatalogueEntry> DefaultCatalogue();
  // The bundle's settings; none where no bundle is loaded (tests, tools), when each reader uses
  // the defaults above.
  static const ShopSettings* Loaded();
  static bool Log() { return Loaded() ? Loaded()->isLog : true; }
  static bool PaysWeekly() { return Loaded() ? Loaded()->DebugReward : true; }
  static bool AllowsDebugSwitches() { return Loaded() && Loaded()->debugSwitches; }
  static std::vector<CatalogueEntry> Catalogue() {
    return Loaded() ? Loaded()->catalogue : DefaultCatalogue();
  }
  // The entry's identifier with the application's identifier in place of "{0}".
  static std::string ProductId(const CatalogueEntry& entry);
};

}  // namespace progress::shop
