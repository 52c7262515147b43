/*
 * Decides from a receipt's structure alone whether it can be read further. The outer object names
 * the store, and that name chooses how deep the check goes: some stores need only a payload, while
 * Google Play's is opened level by level through InnerObject. No signature is checked here.
 */
#include "progress/shop/receipt_check.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/outside_json.h"
#include "progress/shop/shop_log.h"

namespace progress::shop {

namespace {

using nlohmann::json;

// The JSON object held in a text field, or nothing.
std::optional<json> InnerObject(const json& object, const char* key) {
  // Each level is JSON text inside a string field, so it has to be parsed anew. A missing key, a
  // non-string value, unparsable text and a value such as "[1]" all give nothing.
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  std::optional<json> inner = engine::ParseOutsideJson(it->get<std::string>());
  if (!inner || !inner->is_object()) return std::nullopt;
  return inner;
}

bool GooglePlayUsable(const json& receipt) {
  std::optional<json> payload = InnerObject(receipt, "Payload");
  if (!payload) return false;
  std::optional<json> purchase = InnerObject(*payload, "json");
  if (!purchase) {
    ShopLog("The product receipt does not contain enough information, the 'json' field is missing");
    return false;
  }
  std::optional<json> developer = InnerObject(*purchase, "developerPayload");
  if (!developer) {
    ShopLog(
        "The product receipt does not contain enough information, the 'developerPayload' field is missing");
    return false;
  }
  // Only the presence of the two keys counts; their values are not read.
  if (!developer->contains("is_free_trial") || !developer->contains("has_introductory_price_trial")) {
    ShopLog(
        "The product receipt does not contain enough information, the product is not purchased using 1.19 or "
        "later");
    return false;
  }
  return true;
}

}  // namespace

bool IsReceiptUsable(std::string_view text) {
  std::optional<json> receipt = engine::ParseOutsideJson(text);
  if (!receipt || !receipt->is_object() || !receipt->contains("Store") || !receipt->contains("Payload")) {
    ShopLog("The product receipt does not contain enough information");
    return false;
  }
  const json& store = (*receipt)["Store"];
  const json& payload = (*receipt)["Payload"];
  // The type tests come first because get<std::string>() throws on a value of another type.
  if (!store.is_string() || !payload.is_string() || payload.get<std::string>().empty()) return false;
  std::string name = store.get<std::string>();
  // For these stores the payload stays unparsed; being non-empty is enough.
  if (name == "AppleAppStore" || name == "AmazonApps" || name == "MacAppStore") return true;
  if (name == "GooglePlay") return GooglePlayUsable(*receipt);
  return false;
}

}  // namespace progress::shop
