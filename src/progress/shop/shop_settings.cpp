/*
 * Reads the shop's settings and holds the catalogue the store is filled from. Read takes the
 * simple values first, then replaces the catalogue only when the settings hold a list, checking it
 * entry by entry. Identifiers stay in their "{0}" form in the catalogue and become full ones
 * through ProductId, so both built-in and configured entries follow the same rule.
 */
#include "progress/shop/shop_settings.h"

#include <limits>
#include <stdexcept>

#include "engine/application.h"
#include "kit/nimbo_logger.h"

namespace progress::shop {

namespace {

std::optional<CatalogueEntry> ReadEntry(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  CatalogueEntry entry;
  // A missing field or one of the wrong type leaves the entry's default in place instead of
  // failing.
  auto text = [&item](const char* key, std::string& into) {
    if (auto it = item.find(key); it != item.end() && it->is_string()) into = it->get<std::string>();
  };
  text("id", entry.id);
  text("title", entry.title);
  text("description", entry.description);
  if (auto it = item.find("price"); it != item.end() && it->is_number()) entry.price = it->get<double>();
  if (auto it = item.find("subscription"); it != item.end() && it->is_boolean())
    entry.subscription = it->get<bool>();
  // A value with a fraction part, even 100.0, does not count as an integer here. Negative numbers
  // and those above the int32_t maximum are ignored too, so the cast cannot overflow.
  if (auto it = item.find("coins"); it != item.end() && it->is_number_integer()) {
    int64_t coins = it->get<int64_t>();
    if (coins >= 0 && coins <= std::numeric_limits<int32_t>::max()) entry.coins = static_cast<int32_t>(coins);
  }
  // Only the id and the price can reject an entry; a price of exactly 0 or 10000 passes.
  if (entry.id.empty() || entry.id.size() > 200 || entry.price < 0 || entry.price > 10000)
    return std::nullopt;
  return entry;
}

}  // namespace

void ShopSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("isLog", isLog);
  reader.Read("DebugReward", DebugReward);
  reader.Read("debugSwitches", debugSwitches);
  reader.Read("currencyCode", currencyCode);
  reader.Read("currencySign", currencySign);
  nlohmann::json items;
  reader.Read("catalogue", items);
  // With no catalogue given, the current one stays.
  if (items.is_null()) return;
  if (!items.is_array()) {
    NimboLogger::Log("[shopSettings]: catalogue must be a list; the built-in one is used");
    return;
  }
  // Collected apart and swapped in whole, so configured entries replace the earlier list rather
  // than add to it. An empty list, or one with no usable entry, leaves the catalogue empty.
  std::vector<CatalogueEntry> read;
  for (const nlohmann::json& item : items) {
    if (std::optional<CatalogueEntry> entry = ReadEntry(item)) {
      read.push_back(*entry);
    } else {
      NimboLogger::Log("[shopSettings]: a catalogue entry without a usable id or price is left out");
    }
  }
  catalogue = std::move(read);
}

std::vector<CatalogueEntry> ShopSettings::DefaultCatalogue() {
  // Coin packs carry 0 because their coins come from Configure by identifier; the subscriptions
  // carry their weekly amount here.
  return {
      {"product_1", "Pile of Coins", "100 coins", 0.99, false, 0},
      {"product_2", "Bag of Coins", "550 coins", 4.99, false, 0},
      {"product_3", "Sack of Coins", "1200 coins", 9.99, false, 0},
      {"product_4", "Chest of Coins", "2500 coins", 19.99, false, 0},
      {"product_5", "Vault of Coins", "6500 coins", 49.99, false, 0},
      {"{0}.product_6", "Weekly Coins", "14000 coins every week", 2.99, true, 14000},
      {"{0}.product_7", "Weekly Coins Plus", "30000 coins every week", 5.99, true, 30000},
      {"{0}.product_8", "Weekly Coins Max", "60000 coins every week", 9.99, true, 60000},
  };
}

const ShopSettings* ShopSettings::Loaded() {
  // Settings that cannot be had yet become null, so callers such as MakeStore can choose a
  // fallback without catching anything.
  try {
    return &i();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

std::string ShopSettings::ProductId(const CatalogueEntry& entry) {
  std::string id = entry.id;
  // Replaces the first "{0}" only. With the identifier "a.b", "{0}.product_6" becomes
  // "a.b.product_6", while "product_1" is returned unchanged.
  if (size_t at = id.find("{0}"); at != std::string::npos)
    id.replace(at, 3, engine::Application::identifier());
  return id;
}

}  // namespace progress::shop
