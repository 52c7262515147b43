/*
 * Connects the game to a store: it registers the products, starts purchases and turns delivered
 * ones into coins or subscriptions. The store is set through SetStore, picked up by
 * InitializePurchasing, and reports back through the On... callbacks and ProcessPurchase. A
 * purchase is paid out only after its product, receipt, progress store and transaction id have
 * been checked, in that order. One instance lives across scenes.
 */
#include "progress/shop/in_app_manager.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "game/configure.h"
#include "popups/popup.h"
#include "progress/game_data.h"
#include "progress/shop/coin_grants.h"
#include "progress/shop/receipt_check.h"
#include "progress/shop/shop_log.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/store/store_receipt.h"
#include "progress/shop/subscription_control.h"

namespace progress::shop {

namespace {

// A function-local static is created on first use, so SetStore works before any manager exists and
// regardless of static initialisation order.
std::shared_ptr<StoreBilling>& NextStore() {
  static std::shared_ptr<StoreBilling> store;
  return store;
}

void PurchaseFailed() {
  ShopLog("Purchase Failed.");
}

}  // namespace

InAppManager* InAppManager::instance() {
  return instance_.get();
}

// Takes effect at the next InitializePurchasing; a manager that has already picked up a store is
// not switched by this call.
void InAppManager::SetStore(std::shared_ptr<StoreBilling> store) {
  NextStore() = std::move(store);
}

std::shared_ptr<StoreBilling> InAppManager::Store() {
  return NextStore();
}

// The first manager wins and survives scene changes; a later one destroys its own object and
// leaves instance_ alone.
void InAppManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void InAppManager::Start() {
  // A duplicate that is on its way out must not start a second connection to the store.
  if (instance_.get() != this) return;
  mProductIds.clear();
  for (int32_t k = 1; k <= mTotalProduct; ++k) mProductIds.push_back(fmt::format("product_{}", k));
  if (!store_) InitializePurchasing();
}

// The store was given a reference to this manager in Initialize, so it is detached before the
// manager goes away. A duplicate skips this, or it would clear the real instance.
void InAppManager::OnDestroy() {
  if (instance_.get() != this) return;
  if (store_) store_->Detach();
  instance_ = nullptr;
}

void InAppManager::InitializePurchasing() {
  // Calling again while ready or still waiting does nothing. After a failure both flags are false,
  // so a new call tries again.
  if (IsInitialized() || initializing_) return;
  store_ = NextStore();
  if (!store_) {
    ShopLog("OnInitializeFailed InitializationFailureReason: PurchasingUnavailable");
    PurchaseFailed();
    return;
  }
  // A grant that a crash interrupted is finished before the store redelivers anything.
  CoinGrants::Recover();
  std::vector<ProductDefinition> catalogue;
  for (const std::string& id : mProductIds) catalogue.push_back({id, ProductType::Consumable});
  if (SubscriptionControl* control = SubscriptionControl::Instance())
    for (const SubscriptionDetails& entry : control->AllSubscriptions)
      catalogue.push_back({entry.ID, ProductType::Subscription});
  // Set before the call, because a store may answer from inside Initialize; set afterwards, it
  // would overwrite the cleared flag and block later attempts.
  initializing_ = true;
  store_->Initialize(std::move(catalogue), *this);
}

bool InAppManager::IsInitialized() const {
  return store_ && initialized_;
}

std::string InAppManager::FirstSubscriptionId() {
  return engine::Application::identifier() + ".product_6";
}

// "product_3" gives coins[2], the third configured amount. The result 0 means "not a coin pack",
// and ProcessPurchase relies on that, so a pack needs a configured amount above 0 to be
// recognised.
int32_t InAppManager::CoinsOfPack(std::string_view productId) {
  const game::Configure& configure = game::Configure::instance();
  const int32_t coins[] = {configure.product1Coin, configure.product2Coin, configure.product3Coin,
                           configure.product4Coin, configure.product5Coin};
  for (int32_t k = 1; k <= 5; ++k)
    if (productId == fmt::format("product_{}", k)) return coins[k - 1];
  return 0;
}

float InAppManager::ConfiguredPriceOfPack(std::string_view productId) {
  const game::Configure& configure = game::Configure::instance();
  const float prices[] = {configure.product1Price, configure.product2Price, configure.product3Price,
                          configure.product4Price, configure.product5Price};
  for (int32_t k = 1; k <= 5; ++k)
    if (productId == fmt::format("product_{}", k)) return prices[k - 1];
  return 0;
}

// The flags change first, so that code reached from here already sees the store as ready. Products
// that cannot be bought are skipped entirely, including their receipts.
void InAppManager::OnInitialized() {
  initialized_ = true;
  initializing_ = false;
  ShopLog("Available items:");
  for (const Product& product : store_->products()) {
    if (!product.availableToPurchase) continue;
    ShopLog(fmt::format("{} - {} - {} - {} - {}", product.localizedTitle, product.localizedDescription,
                        product.isoCurrencyCode, product.localizedPrice, product.localizedPriceString));
    ShopLog(fmt::format("{} - {}", product.transactionID, product.receipt), true);
    // The matching subscription entry gets its display price from the store, for example 4.99
    // becomes "4.99 /WEEK".
    if (SubscriptionControl* control = SubscriptionControl::Instance()) {
      for (SubscriptionDetails& entry : control->AllSubscriptions)
        if (entry.ID == product.definition.id)
          entry.Price = fmt::format("{:.2f} /WEEK", product.localizedPrice);
    }
    ReadSubscriptionReceipt(product);
  }
}

// Brings a subscription's active state in line with its receipt at startup. The cheap checks come
// first, and the receipt must verify before its contents are read. When a check fails, the stored
// state stays as it was.
void InAppManager::ReadSubscriptionReceipt(const Product& product) {
  if (product.receipt.empty()) return ShopLog("the product should have a valid receipt");
  if (product.definition.type != ProductType::Subscription)
    return ShopLog("the product is not a subscription product");
  if (!IsReceiptUsable(product.receipt) || !ReceiptVerifies(product))
    return ShopLog(
        "This product is not available for SubscriptionManager class, only products that are purchase by "
        "1.19+ "
        "SDK can use this class.");
  std::optional<SubscriptionInfo> info = store_->SubscriptionFromReceipt(product.receipt);
  SubscriptionControl* control = SubscriptionControl::Instance();
  if (!info || !control) return;
  control->SetActive(info->productId, info->subscribed);
}

// Clearing initializing_ is what permits another attempt; initialized_ was never set, so purchases
// and price queries keep being refused.
void InAppManager::OnInitializeFailed(InitializationFailureReason reason, std::string_view message) {
  initializing_ = false;
  ShopLog(fmt::format("OnInitializeFailed {} - {}", ReasonName(reason), message));
  PurchaseFailed();
}

void InAppManager::BuyCoinPack(bool isSubscriptionPack) {
  if (mProductIds.empty()) return;
  isSubscription = false;
  std::string id;
  if (isSubscriptionPack) {
    id = FirstSubscriptionId();
  } else if (SelectedPack >= 1 && SelectedPack <= static_cast<int32_t>(mProductIds.size())) {
    // SelectedPack counts from 1, so pack 3 reads index 2. The value 0, left after a completed
    // purchase, means no selection and ends in the branch below.
    id = mProductIds[static_cast<size_t>(SelectedPack - 1)];
  } else {
    // A selection outside the packs buys nothing rather than reading past the list.
    ShopLog(fmt::format("BuyProductID: FAIL. No coin pack {}", SelectedPack));
    return;
  }
  ShopLog("Start buying coin pack " + id);
  BuyProductID(id);
}

void InAppManager::BuySubscription(std::string_view id) {
  isSubscription = true;
  ShopLog("Start buying subscription pack " + std::string(id));
  BuyProductID(std::string(id));
}

// Only starts the purchase. Nothing is granted here; that happens when the store delivers the
// product to ProcessPurchase.
void InAppManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    ShopLog("BuyProductID FAIL. Not initialized.");
    PurchaseFailed();
    return;
  }
  const Product* product = store_->WithID(productId);
  if (!product || !product->availableToPurchase) {
    ShopLog(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  store_->InitiatePurchase(productId);
}

// Returns an empty text until the store is ready or when the product is unknown, which callers can
// take as "ask again later".
std::string InAppManager::GetPriceString(std::string_view productId) const {
  if (!IsInitialized()) return "";
  const Product* product = store_->WithID(productId);
  return product ? product->localizedPriceString : "";
}

// A valid signature alone is not enough: the receipt must also name this product and, where there
// is a transaction id, this order. Otherwise a genuine receipt for one purchase could pay for
// another.
bool InAppManager::ReceiptVerifies(const Product& purchased) const {
  std::optional<StoreReceiptFields> fields =
      VerifiedGooglePlayReceipt(purchased.receipt, store_ ? store_->ReceiptPublicKey() : "");
  return fields && fields->productId == purchased.definition.id &&
         (purchased.transactionID.empty() || fields->orderId == purchased.transactionID);
}

// Complete tells the store that the purchase is settled, Pending that it must be delivered again.
// Purchases that can never succeed, such as unknown products or failed receipts, therefore also
// return Complete.
PurchaseProcessingResult InAppManager::ProcessPurchase(const Product& purchased) {
  const std::string& id = purchased.definition.id;
  SubscriptionControl* control = SubscriptionControl::Instance();
  bool isPack = CoinsOfPack(id) > 0;
  bool isSub = control && control->Find(id) != nullptr;
  if (!isPack && !isSub) {
    ShopLog(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", id));
    PurchaseFailed();
    return PurchaseProcessingResult::Complete;
  }
  if (!ReceiptVerifies(purchased)) {
    ShopLog(fmt::format("ProcessPurchase: FAIL. The receipt of '{}' does not verify; nothing granted", id));
    PurchaseFailed();
    return PurchaseProcessingResult::Complete;
  }
  if (!GameData::instance()) {
    // Nowhere to keep the coins: the store keeps the purchase and delivers it again.
    ShopLog(fmt::format("ProcessPurchase: '{}' waits for the progress store", id));
    return PurchaseProcessingResult::Pending;
  }
  // Checked before paying, since a store may deliver the same transaction twice. Complete is
  // returned so that it stops doing so.
  if (CoinGrants::WasGranted(purchased.transactionID)) {
    ShopLog(fmt::format("ProcessPurchase: '{}' was granted before", id));
    ShopLog("Transaction " + purchased.transactionID, true);
    return PurchaseProcessingResult::Complete;
  }
  if (isPack)
    GrantCoinPack(purchased);
  else
    GrantSubscription(purchased);
  StartCoroutine(AfterPurchaseAtEndOfFrame());
  return PurchaseProcessingResult::Complete;
}

// The transaction id goes along so that the mark and the coins belong to one grant. The success
// line is logged only if Grant reports true.
void InAppManager::GrantCoinPack(const Product& purchased) {
  int32_t coins = CoinsOfPack(purchased.definition.id);
  if (CoinGrants::Grant(purchased.transactionID, coins))
    ShopLog(fmt::format("ProcessPurchase: PASS. Product: '{}' +{} coins", purchased.definition.id, coins));
}

void InAppManager::GrantSubscription(const Product& purchased) {
  SubscriptionControl* control = SubscriptionControl::Instance();
  if (!control) return;
  control->GrantPurchase(purchased.definition.id, purchased.transactionID);
}

// Runs after the frame's other work, when the coins have been added, so the label shows the new
// balance. Resetting SelectedPack makes the next coin pack purchase require a fresh selection.
engine::Routine InAppManager::AfterPurchaseAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  popups::PlayCue("CoinAddAudio");
  ShopManager::UpdateCoinAmountLabel();
  SelectedPack = 0;
}

void InAppManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  ShopLog(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                      product.definition.id, ReasonName(reason)));
  PurchaseFailed();
}

void InAppManager::OnPurchaseDeferred(const Product& product) {
  ShopLog("Purchase deferred: " + product.definition.id);
}

// Goes ahead only on iOS with a store that can restore; other cases are logged with the platform's
// name. The callback captures nothing, so it stays valid even if this manager is destroyed before
// the answer comes.
void InAppManager::RestorePurchases() {
  if (!IsInitialized()) return ShopLog("RestorePurchases FAIL. Not initialized.");
  bool apple = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
  if (!apple || !store_->CanRestoreTransactions()) {
    const char* platform =
        apple ? "IPhonePlayer" : (engine::Application::isMobilePlatform() ? "Android" : "Desktop");
    return ShopLog(
        fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}", platform));
  }
  store_->RestoreTransactions([](bool ok, const std::string& message) {
    ShopLog(fmt::format("RestorePurchases: {} - {}", ok, message));
  });
}

}  // namespace progress::shop
