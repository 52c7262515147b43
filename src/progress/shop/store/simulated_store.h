#pragma once

// The stand-in for the platform's store: it sells the products of its price list, keeps its
// own state in the data folder (its signing key, the purchase attempts so far, the purchases
// the game has not confirmed yet, the subscriptions bought), signs every receipt with its own
// key, and answers purchases as the services script says. Like a real store it delivers a
// purchase that was never confirmed again at the next start.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progress/shop/store/simulated_store_script.h"
#include "progress/shop/store/store_billing.h"

namespace progress::shop {

struct StorePrice {
  std::string id;
  std::string title;
  std::string description;
  double price = 0;
};

class SimulatedStore : public StoreBilling, public std::enable_shared_from_this<SimulatedStore> {
 public:
  // Shows the store's confirmation sheet for the product and tells `decided` once whether the
  // player bought (true) or cancelled.
  using SheetShower = std::function<void(const Product& product, std::function<void(bool buy)> decided)>;

  SimulatedStore(SimulatedStoreScript script, std::vector<StorePrice> prices, std::string currencyCode,
                 std::string currencySign, std::filesystem::path stateFile);

  // The sheet is shown for every purchase once set (the window sets one; the sim only when the
  // script asks for it).
  void SetSheet(SheetShower sheet) { sheet_ = std::move(sheet); }
  const SimulatedStoreScript& script() const { return script_; }
  int64_t attempts() const { return attempts_; }
  bool purchaseInFlight() const { return inFlight_; }
  static std::filesystem::path DefaultStateFile();

  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) override;
  void Detach() override { listener_ = nullptr; }
  const std::vector<Product>& products() const override { return products_; }
  const Product* WithID(std::string_view productId) const override;
  void InitiatePurchase(std::string_view productId) override;
  void ConfirmPendingPurchase(const Product& product) override;
  std::optional<SubscriptionInfo> SubscriptionFromReceipt(std::string_view receipt) const override;
  bool CanRestoreTransactions() const override { return script_.restore; }
  void RestoreTransactions(std::function<void(bool ok, std::string message)> done) override;
  std::string ReceiptPublicKey() const override { return publicKey_; }

  // A purchase the game has not confirmed yet.
  struct Unfinished {
    std::string productId;
    std::string transactionID;
    std::string receipt;
    bool waiting = false;        // still pending: delivered at the next start
    bool redeliverOnce = false;  // delivered once more at the next start even when confirmed
  };
  const std::vector<Unfinished>& unfinished() const { return unfinished_; }

 private:
  void LoadState();
  void SaveState() const;
  Product* Find(std::string_view productId);
  void Later(std::function<void(SimulatedStore&)> action);
  void Resolve(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  Unfinished MakePurchase(const std::string& productId, bool forged);
  void Deliver(const std::string& transactionID);
  void Finish(const std::string& transactionID);

  SimulatedStoreScript script_;
  std::vector<StorePrice> prices_;
  std::string currencyCode_;
  std::string currencySign_;
  std::filesystem::path stateFile_;
  SheetShower sheet_;
  StoreListener* listener_ = nullptr;
  std::vector<Product> products_;
  bool initialized_ = false;
  bool inFlight_ = false;

  // Kept in the state file.
  std::string privateKey_;
  std::string publicKey_;
  int64_t attempts_ = 0;
  std::vector<Unfinished> unfinished_;
  std::vector<std::pair<std::string, std::string>> subscriptionReceipts_;
};

}  // namespace progress::shop
