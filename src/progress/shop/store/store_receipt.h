#pragma once

// The receipts of the store, in the platform's shape: a JSON text with "Store", "TransactionID"
// and "Payload"; for Google Play the payload is JSON text with "json" (the purchase, itself JSON
// text whose "developerPayload" is JSON text with "is_free_trial" and
// "has_introductory_price_trial") and "signature" (of the "json" text).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progress::shop {

struct StoreReceiptFields {
  std::string orderId;
  std::string packageName;
  std::string productId;
  int64_t purchaseTimeMillis = 0;
  std::string purchaseToken;
  bool isFreeTrial = false;
  bool hasIntroductoryPriceTrial = false;
};

// A Google Play receipt of the purchase, signed with the key (PEM).
std::string MakeGooglePlayReceipt(const StoreReceiptFields& fields, std::string_view privatePem);
// The purchase a Google Play receipt tells, signature unchecked; nothing when it does not read.
std::optional<StoreReceiptFields> ReadGooglePlayReceipt(std::string_view receipt);
// The same, only when the signature verifies with the public key (PEM).
std::optional<StoreReceiptFields> VerifiedGooglePlayReceipt(std::string_view receipt,
                                                            std::string_view publicPem);

}  // namespace progress::shop
