#pragma once

// Our adapter of the platform's store billing service: a catalogue of products with localized
// prices, purchases that end in one listener callback each, confirmation of a processed
// purchase, receipts, and a subscription's state read from a receipt. A real store plugs in
// behind this interface; SimulatedStore stands in for it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/wall_clock.h"

namespace progress::shop {

enum class ProductType { Consumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  ProductDefinition definition;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
  bool availableToPurchase = false;
  // Of the purchase being delivered (or the latest one the store knows); empty otherwise.
  std::string transactionID;
  std::string receipt;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
std::string_view ReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ReasonFromName(std::string_view name);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string_view ReasonName(InitializationFailureReason reason);

// What the game answers for a delivered purchase: Complete lets the store finish it; Pending
// keeps it with the store, which delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

struct SubscriptionInfo {
  std::string productId;
  bool subscribed = false;
  bool freeTrial = false;
  engine::DateTime purchaseDate;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseDeferred(const Product& product) = 0;
};

// Every callback comes on the main thread in a later frame than the call that caused it; each
// purchase ends in exactly one of ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred (or
// stays pending with the store).
class StoreBilling {
 public:
  virtual ~StoreBilling() = default;
  // The listener must outlive the store's use of it (until Detach).
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) = 0;
  // Forgets the listener: no callback reaches it afterwards.
  virtual void Detach() = 0;
  virtual const std::vector<Product>& products() const = 0;
  virtual const Product* WithID(std::string_view productId) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  // The game has kept what a purchase gave; the store may finish it.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
  // The state of a subscription as its receipt tells it; nothing for a receipt that the reader
  // cannot use.
  virtual std::optional<SubscriptionInfo> SubscriptionFromReceipt(std::string_view receipt) const = 0;
  // Restoring transactions exists on Apple platforms only.
  virtual bool CanRestoreTransactions() const = 0;
  virtual void RestoreTransactions(std::function<void(bool ok, std::string message)> done) = 0;
  // The public key (PEM) that checks the signatures of this store's receipts.
  virtual std::string ReceiptPublicKey() const = 0;
};

}  // namespace progress::shop
