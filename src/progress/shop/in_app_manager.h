#pragma once

// The store side of the shop: starts the store with the coin packs and the subscriptions, starts
// purchases, and grants what a delivered purchase bought. One instance is kept across scenes.
//
// A purchase grants by the identifier of the product the store delivered (never by the pack
// last selected), only when its receipt's signature verifies, and at most once per transaction;
// the coins are saved before the store is told the purchase is complete, so a crash in between
// ends in a redelivery that grants nothing twice.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "progress/shop/store/store_billing.h"

namespace progress::shop {

class InAppManager : public engine::Component, public StoreListener {
 public:
  static InAppManager* instance();
  // The store the next instance starts with (the wiring sets it before the object is made).
  static void SetStore(std::shared_ptr<StoreBilling> store);
  static std::shared_ptr<StoreBilling> Store();

  int32_t SelectedPack = 0;
  bool isSubscription = false;
  std::vector<std::string> mProductIds;
  int32_t mTotalProduct = 5;

  void BuyCoinPack(bool isSubscription);
  void BuySubscription(std::string_view id);
  std::string GetPriceString(std::string_view productId) const;
  bool IsInitialized() const;
  void RestorePurchases();

  // The coins a coin pack's identifier gives ("product_3" → Configure.product3Coin); 0 for any
  // other identifier.
  static int32_t CoinsOfPack(std::string_view productId);
  // The price the settings give a coin pack, shown when the store has no price text for it.
  static float ConfiguredPriceOfPack(std::string_view productId);
  // The first subscription's identifier ("{0}.product_6" with the application's identifier).
  static std::string FirstSubscriptionId();

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) override;
  PurchaseProcessingResult ProcessPurchase(const Product& purchased) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnPurchaseDeferred(const Product& product) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitializePurchasing();
  void BuyProductID(const std::string& productId);
  void ReadSubscriptionReceipt(const Product& product);
  bool ReceiptVerifies(const Product& purchased) const;
  void GrantCoinPack(const Product& purchased);
  void GrantSubscription(const Product& purchased);
  engine::Routine AfterPurchaseAtEndOfFrame();

  std::shared_ptr<StoreBilling> store_;
  bool initialized_ = false;
  bool initializing_ = false;
  static inline engine::Ref<InAppManager> instance_;
};

}  // namespace progress::shop
