#pragma once

#include <string_view>

namespace progress::shop {

// A line of the shop's log ("### [IAP]: "), written when the shop settings' isLog is on;
// sensitive lines (receipts, transaction identifiers) only where the logger allows them.
void ShopLog(std::string_view message, bool isSensitive = false);

}  // namespace progress::shop
