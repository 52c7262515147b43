/*
 * Translates the store's failure reasons to the names used in the services script. Purchase
 * reasons use one table for both directions, so the two cannot disagree. Initialisation reasons
 * are only turned into names here, and SimulatedStoreScript::Read compares against those to read
 * them back.
 */
#include "progress/shop/store/store_billing.h"

#include <array>
#include <utility>

namespace progress::shop {

namespace {

// The size must equal the number of rows: with fewer rows, the spare ones would have empty names,
// and ReasonFromName would match empty text. A reason without a row is named "Unknown".
constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 8> kReasons{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

}  // namespace

std::string_view ReasonName(PurchaseFailureReason reason) {
  for (const auto& [value, name] : kReasons)
    if (value == reason) return name;
  return "Unknown";
}

// The match is exact. "Unknown" is a listed name and gives a reason, while a name outside the
// table gives nothing.
std::optional<PurchaseFailureReason> ReasonFromName(std::string_view name) {
  for (const auto& [value, known] : kReasons)
    if (known == name) return value;
  return std::nullopt;
}

std::string_view ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only for a value outside the three cases.
  return "Unknown";
}

}  // namespace progress::shop
