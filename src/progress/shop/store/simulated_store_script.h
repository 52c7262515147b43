#pragma once

// The store's section of the services script ("store"):
//   {"initialize": "ok" | an initialisation failure ("PurchasingUnavailable", ...),
//    "purchases": [outcome, ...],  // one per purchase attempt, in order, across restarts
//    "default": outcome,           // after the list; "complete" when not given
//    "sheet": true,                // show the confirmation sheet headless too
//    "expired": [product id, ...], // subscriptions the store reports as no longer active
//    "restore": true}              // the store restores transactions (Apple platforms)
// An outcome is "complete", "pending" (delivered at the next start), "deferred", "redeliver"
// (completes and is delivered once more at the next start), "forged" (a receipt signed with
// another key) or a failure reason ("UserCancelled", "PaymentDeclined", ...).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progress/shop/store/store_billing.h"

namespace progress::shop {

struct StoreOutcome {
  enum class Kind { Complete, Pending, Deferred, Redeliver, Forged, Fail };
  Kind kind = Kind::Complete;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

struct SimulatedStoreScript {
  static constexpr const char* kSection = "store";

  std::optional<InitializationFailureReason> initializeFailure;
  std::vector<StoreOutcome> purchases;
  StoreOutcome fallback;
  bool sheet = false;
  std::vector<std::string> expired;
  bool restore = false;

  // The outcome of the attempt with this number (0 first).
  StoreOutcome OutcomeOf(int64_t attempt) const;

  // Reads the section; each problem is added to `problems` and its part left at the default.
  static SimulatedStoreScript Read(const nlohmann::json& section, std::vector<std::string>* problems);
  static std::optional<StoreOutcome> ReadOutcome(std::string_view name);
};

}  // namespace progress::shop
