#pragma once

// Whether a receipt carries what the store's subscription reader needs, with the reason in the
// log when it does not.

#include <string_view>

namespace progress::shop {

// "Store" and a non-empty "Payload" are needed; Apple's and Amazon's stores are usable as they
// are; a Google Play payload needs "json" → "developerPayload" → "is_free_trial" and
// "has_introductory_price_trial". Any other store is refused. Each refusal logs its reason.
bool IsReceiptUsable(std::string_view receipt);

}  // namespace progress::shop
