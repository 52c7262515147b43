/*
 * Writes and reads Google Play receipts, which are JSON texts nested inside JSON texts. Reading
 * peels the layers in order: GooglePlayParts opens the outer object and its payload and yields the
 * purchase text with its signature, then FieldsOf parses that text into StoreReceiptFields. The
 * plain and the verified reader share both steps and differ in the signature check between them.
 * Nothing is kept between calls.
 */
#include "progress/shop/store/store_receipt.h"

#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "progress/shop/store/receipt_signature.h"

namespace progress::shop {

namespace {

using nlohmann::json;

// Arrays, numbers and strings are valid JSON too, so they are turned away here; callers can then
// use find on the result as on an object.
std::optional<json> Object(std::string_view text) {
  std::optional<json> value = engine::ParseOutsideJson(text);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

// A missing key and a value of another type give the same nullopt. The type is tested first
// because get<std::string> throws on a non-string.
std::optional<std::string> TextOf(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A flag of the receipt: true only when it is the boolean true (a number or a text is no flag, and
// must not stop the reading).
bool FlagOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

struct Parts {
  std::string purchaseJson;
  std::string signature;
};

std::optional<Parts> GooglePlayParts(std::string_view receipt) {
  std::optional<json> outer = Object(receipt);
  // An absent Store is an empty optional, which compares unequal to the text, so it is refused
  // like another store's name.
  if (!outer || TextOf(*outer, "Store") != "GooglePlay") return std::nullopt;
  std::optional<std::string> payloadText = TextOf(*outer, "Payload");
  std::optional<json> payload = payloadText ? Object(*payloadText) : std::nullopt;
  if (!payload) return std::nullopt;
  std::optional<std::string> purchase = TextOf(*payload, "json");
  std::optional<std::string> signature = TextOf(*payload, "signature");
  if (!purchase || !signature) return std::nullopt;
  return Parts{*purchase, *signature};
}

std::optional<StoreReceiptFields> FieldsOf(std::string_view purchaseJson) {
  std::optional<json> purchase = Object(purchaseJson);
  if (!purchase) return std::nullopt;
  StoreReceiptFields fields;
  std::optional<std::string> orderId = TextOf(*purchase, "orderId");
  std::optional<std::string> productId = TextOf(*purchase, "productId");
  // The order and the product are required; the fields below fall back to their defaults when
  // absent or of the wrong type.
  if (!orderId || !productId) return std::nullopt;
  fields.orderId = *orderId;
  fields.productId = *productId;
  fields.packageName = TextOf(*purchase, "packageName").value_or("");
  fields.purchaseToken = TextOf(*purchase, "purchaseToken").value_or("");
  // A fraction or a text leaves the time at 0 instead of failing the whole read.
  if (auto it = purchase->find("purchaseTime"); it != purchase->end() && it->is_number_integer())
    fields.purchaseTimeMillis = it->get<int64_t>();
  if (std::optional<std::string> developer = TextOf(*purchase, "developerPayload")) {
    // A developer payload that does not parse to an object leaves both trial flags false, and the
    // purchase still reads.
    if (std::optional<json> inner = Object(*developer)) {
      fields.isFreeTrial = FlagOf(*inner, "is_free_trial");
      fields.hasIntroductoryPriceTrial = FlagOf(*inner, "has_introductory_price_trial");
    }
  }
  return fields;
}

}  // namespace

std::string MakeGooglePlayReceipt(const StoreReceiptFields& fields, std::string_view privatePem) {
  json developer = {{"developerPayload", ""},
                    {"is_free_trial", fields.isFreeTrial},
                    {"has_introductory_price_trial", fields.hasIntroductoryPriceTrial},
                    {"is_updated", false},
                    {"accountId", ""}};
  // Inner objects are dumped to strings before they go into the next layer, because the reader
  // expects text, not a nested object, at "json" and "Payload" and in the developer payload.
  json purchase = {{"orderId", fields.orderId},
                   {"packageName", fields.packageName},
                   {"productId", fields.productId},
                   {"purchaseTime", fields.purchaseTimeMillis},
                   {"purchaseState", 0},
                   {"purchaseToken", fields.purchaseToken},
                   {"developerPayload", developer.dump()}};
  // Dumped once for both the signature and the payload: the signature covers these exact
  // characters, so a text with other spacing or key order would not verify.
  std::string purchaseJson = purchase.dump();
  json payload = {{"json", purchaseJson},
                  {"signature", SignReceiptText(privatePem, purchaseJson).value_or("")}};
  json receipt = {{"Store", "GooglePlay"}, {"TransactionID", fields.orderId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

std::optional<StoreReceiptFields> ReadGooglePlayReceipt(std::string_view receipt) {
  std::optional<Parts> parts = GooglePlayParts(receipt);
  return parts ? FieldsOf(parts->purchaseJson) : std::nullopt;
}

std::optional<StoreReceiptFields> VerifiedGooglePlayReceipt(std::string_view receipt,
                                                            std::string_view publicPem) {
  std::optional<Parts> parts = GooglePlayParts(receipt);
  // The check runs on the purchase text as the receipt carries it, before it is parsed, so the
  // fields come from the same characters that the signature covers.
  if (!parts || !VerifyReceiptText(publicPem, parts->purchaseJson, parts->signature)) return std::nullopt;
  return FieldsOf(parts->purchaseJson);
}

}  // namespace progress::shop
