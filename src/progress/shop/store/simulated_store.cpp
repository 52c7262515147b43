/*
 * Sells products inside the process and keeps its records in a JSON file. A purchase goes from
 * InitiatePurchase to Resolve, which takes the script's next outcome and, where something was
 * bought, records it in unfinished_; Deliver then hands it to the listener and Finish settles it
 * once it is confirmed. Listener calls are queued through Later, so they do not run inside the
 * request that caused them. Initialize has to come first, as it loads the state and builds the
 * products. The store must be owned by a shared_ptr, or Later has nothing to lock.
 */
#include "progress/shop/store/simulated_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/files.h"
#include "engine/outside_json.h"
#include "engine/wall_clock.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "progress/shop/store/receipt_signature.h"
#include "progress/shop/store/store_receipt.h"

namespace progress::shop {

namespace {

using nlohmann::json;

// A missing field or one of another type reads as empty, so an edited state file cannot make get
// throw. Flag treats such a field as false in the same way.
std::string TextField(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// Nothing is read from disk here; the keys and the attempt count stay at their defaults until
// Initialize loads them.
SimulatedStore::SimulatedStore(SimulatedStoreScript script, std::vector<StorePrice> prices,
                               std::string currencyCode, std::string currencySign,
                               std::filesystem::path stateFile)
    : script_(std::move(script)),
      prices_(std::move(prices)),
      currencyCode_(std::move(currencyCode)),
      currencySign_(std::move(currencySign)),
      stateFile_(std::move(stateFile)) {}

std::filesystem::path SimulatedStore::DefaultStateFile() {
  return engine::DataFolder::Path() / "simulated_store.json";
}

// A missing file is a normal first start. A file that is not a JSON object is logged, set aside
// and treated as missing, while in a readable one each field is checked by itself.
void SimulatedStore::LoadState() {
  std::optional<std::string> text = engine::files::ReadFile(stateFile_);
  std::string error;
  std::optional<json> state = text ? engine::ParseOutsideJson(*text, &error) : std::nullopt;
  if (text && (!state || !state->is_object())) {
    NimboLogger::Log("SimulatedStore: its state file does not read (" + error + "); it starts afresh");
    engine::files::KeepAside(stateFile_);
    state.reset();
  }
  if (state) {
    privateKey_ = TextField(*state, "privateKey");
    publicKey_ = TextField(*state, "publicKey");
    // The count picks the entry in the script's list, so a stored -3 is raised to 0 and the next
    // purchase takes the first entry.
    if (auto it = state->find("attempts"); it != state->end() && it->is_number_integer())
      attempts_ = std::max<int64_t>(0, it->get<int64_t>());
    if (auto it = state->find("unfinished"); it != state->end() && it->is_array())
      for (const json& item : *it)
        if (item.is_object())
          unfinished_.push_back({TextField(item, "productId"), TextField(item, "transactionID"), TextField(item, "receipt"),
                                 Flag(item, "waiting"), Flag(item, "redeliverOnce")});
    if (auto it = state->find("subscriptions"); it != state->end() && it->is_object())
      for (const auto& [id, receipt] : it->items())
        if (receipt.is_string()) subscriptionReceipts_.emplace_back(id, receipt.get<std::string>());
  }
  // The two halves must belong together, so when either is missing both are replaced. The new pair
  // is saved at once, because receipts signed now must still verify after a restart.
  if (privateKey_.empty() || publicKey_.empty()) {
    if (std::optional<ReceiptSigningKey> key = NewReceiptSigningKey()) {
      privateKey_ = key->privatePem;
      publicKey_ = key->publicPem;
    }
    SaveState();
  }
}

// Writes the whole state anew each time. A failed write is only logged: the session goes on with
// what is in memory.
void SimulatedStore::SaveState() const {
  json unfinished = json::array();
  for (const Unfinished& item : unfinished_)
    unfinished.push_back({{"productId", item.productId},
                          {"transactionID", item.transactionID},
                          {"receipt", item.receipt},
                          {"waiting", item.waiting},
                          {"redeliverOnce", item.redeliverOnce}});
  json subscriptions = json::object();
  for (const auto& [id, receipt] : subscriptionReceipts_) subscriptions[id] = receipt;
  json state = {{"privateKey", privateKey_},
                {"publicKey", publicKey_},
                {"attempts", attempts_},
                {"unfinished", unfinished},
                {"subscriptions", subscriptions}};
  if (!engine::files::WriteFileAtomically(stateFile_, state.dump(2)))
    NimboLogger::Log("SimulatedStore: its state file could not be written");
}

// The queued action holds only a weak pointer, so it does not keep the store alive and is dropped
// if the store is gone by then. While it runs, the locked pointer keeps the store in place.
void SimulatedStore::Later(std::function<void(SimulatedStore&)> action) {
  std::weak_ptr<SimulatedStore> weak = weak_from_this();
  Coroutines::ActionDelayed([weak, action = std::move(action)] {
    if (std::shared_ptr<SimulatedStore> store = weak.lock()) action(*store);
  });
}

void SimulatedStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) {
  listener_ = &listener;
  // The state comes before the products, because the saved subscription receipts are copied into
  // them below.
  LoadState();
  products_.clear();
  for (ProductDefinition& definition : catalogue) {
    Product product;
    auto price = std::find_if(prices_.begin(), prices_.end(),
                              [&](const StorePrice& entry) { return entry.id == definition.id; });
    // A product without a price entry is still listed, but is not marked as available, so
    // InitiatePurchase refuses it.
    if (price != prices_.end()) {
      product.localizedTitle = price->title;
      product.localizedDescription = price->description;
      product.isoCurrencyCode = currencyCode_;
      product.localizedPrice = price->price;
      // Two decimals are always shown: a price of 4.5 with the sign "$" becomes "$4.50".
      product.localizedPriceString = currencySign_ + fmt::format("{:.2f}", price->price);
      product.availableToPurchase = true;
    }
    for (const auto& [id, receipt] : subscriptionReceipts_)
      if (id == definition.id) product.receipt = receipt;
    // The definition is moved only now, since the lookups above still compare its id.
    product.definition = std::move(definition);
    products_.push_back(std::move(product));
  }
  Later([](SimulatedStore& store) {
    // Detach may have cleared the listener between the queuing and this call.
    if (!store.listener_) return;
    // On a scripted failure initialized_ is not set and nothing is delivered; unfinished purchases
    // stay recorded for another start.
    if (store.script_.initializeFailure) {
      store.listener_->OnInitializeFailed(*store.script_.initializeFailure,
                                          "the simulated store was told to fail");
      return;
    }
    store.initialized_ = true;
    store.listener_->OnInitialized();
    // What was bought and never confirmed (or has cleared meanwhile) is delivered again.
    std::vector<std::string> again;
    // The ids are gathered first because Deliver can reach Finish, which erases from unfinished_
    // and would break this loop. Clearing the waiting mark is what lets Deliver pass a pending
    // purchase on.
    for (Unfinished& item : store.unfinished_) {
      item.waiting = false;
      again.push_back(item.transactionID);
    }
    store.SaveState();
    for (const std::string& transaction : again) store.Deliver(transaction);
  });
}

// The pointer leads into products_, so it holds only until the next Initialize rebuilds the list.
const Product* SimulatedStore::WithID(std::string_view productId) const {
  for (const Product& product : products_)
    if (product.definition.id == productId) return &product;
  return nullptr;
}

Product* SimulatedStore::Find(std::string_view productId) {
  return const_cast<Product*>(WithID(productId));
}

// Refused requests do not use up an entry of the script, since only Resolve counts an attempt. The
// id is copied at once because the queued actions can outlive the caller's text.
void SimulatedStore::InitiatePurchase(std::string_view productId) {
  std::string id(productId);
  const Product* product = WithID(id);
  if (!initialized_) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  // This failure leaves inFlight_ set, as the flag belongs to the purchase already under way.
  if (inFlight_) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
  if (!product || !product->availableToPurchase) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  inFlight_ = true;
  if (!sheet_) return Resolve(id);
  std::weak_ptr<SimulatedStore> weak = weak_from_this();
  // The flag stays set until the sheet answers, so a sheet that never calls back blocks further
  // purchases. Cancelling clears it without counting an attempt.
  sheet_(*product, [weak, id](bool buy) {
    std::shared_ptr<SimulatedStore> store = weak.lock();
    if (!store) return;
    if (buy) {
      store->Resolve(id);
    } else {
      store->inFlight_ = false;
      store->Fail(id, PurchaseFailureReason::UserCancelled);
    }
  });
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  Later([productId, reason](SimulatedStore& store) {
    if (!store.listener_) return;
    // An id outside the catalogue still gets a product to report: a blank one carrying just that
    // id.
    Product product;
    if (const Product* known = store.WithID(productId)) product = *known;
    product.definition.id = productId;
    store.listener_->OnPurchaseFailed(product, reason);
  });
}

void SimulatedStore::Resolve(const std::string& productId) {
  // The number before the increment is used, so the first purchase takes entry 0. Saving right
  // away makes the list go on after a restart instead of repeating the entry.
  StoreOutcome outcome = script_.OutcomeOf(attempts_++);
  SaveState();
  using Kind = StoreOutcome::Kind;
  // These outcomes make no receipt and no record, so the store is free for another purchase before
  // the listener hears of them.
  if (outcome.kind == Kind::Fail || outcome.kind == Kind::Deferred) {
    inFlight_ = false;
    if (outcome.kind == Kind::Fail) return Fail(productId, outcome.reason);
    return Later([productId](SimulatedStore& store) {
      if (const Product* product = store.WithID(productId); product && store.listener_)
        store.listener_->OnPurchaseDeferred(*product);
    });
  }
  Unfinished purchase = MakePurchase(productId, outcome.kind == Kind::Forged);
  purchase.waiting = outcome.kind == Kind::Pending;
  purchase.redeliverOnce = outcome.kind == Kind::Redeliver;
  // The purchase is on disk before it is delivered, so a stop in between does not lose it: the
  // next start delivers it.
  unfinished_.push_back(purchase);
  SaveState();
  // The listener hears nothing of a pending purchase in this session; Initialize delivers it at
  // the next start.
  if (purchase.waiting) {
    inFlight_ = false;
    return;
  }
  std::string transaction = purchase.transactionID;
  Later([transaction](SimulatedStore& store) {
    // Cleared before the delivery, so the listener can begin another purchase from within
    // ProcessPurchase.
    store.inFlight_ = false;
    store.Deliver(transaction);
  });
}

SimulatedStore::Unfinished SimulatedStore::MakePurchase(const std::string& productId, bool forged) {
  StoreReceiptFields fields;
  // The attempt count, already raised by Resolve, is split into two groups of four digits: 12345
  // gives "GPA.3318-0001-2345". This also serves as the transaction id by which Deliver and Finish
  // find the record, so it must differ between unfinished purchases.
  fields.orderId = fmt::format("GPA.3318-{:04d}-{:04d}", attempts_ / 10000 % 10000, attempts_ % 10000);
  fields.packageName = engine::Application::identifier();
  fields.productId = productId;
  // Ticks since the Unix epoch divided by the ticks in a millisecond; SubscriptionFromReceipt
  // turns the result back.
  fields.purchaseTimeMillis =
      (engine::WallClock::Current().UtcNow().ticks - engine::DateTime::kUnixEpochTicks) /
      (engine::DateTime::kTicksPerSecond / 1000);
  fields.purchaseToken = fmt::format("token-{}-{}", attempts_, fields.purchaseTimeMillis);
  std::string key = privateKey_;
  if (forged) {
    // Someone else's key: the receipt has the right shape, but this store never signed it.
    if (std::optional<ReceiptSigningKey> other = NewReceiptSigningKey()) key = other->privatePem;
  }
  return {productId, fields.orderId, MakeGooglePlayReceipt(fields, key), false, false};
}

void SimulatedStore::Deliver(const std::string& transactionID) {
  auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                         [&](const Unfinished& item) { return item.transactionID == transactionID; });
  // A purchase that cannot be delivered now keeps its record, so a later start can try again.
  if (it == unfinished_.end() || it->waiting || !listener_) return;
  Product* product = Find(it->productId);
  if (!product) return;
  // The listener gets a copy, so the catalogue's product does not carry the receipt before the
  // purchase is finished.
  Product delivered = *product;
  delivered.transactionID = it->transactionID;
  delivered.receipt = it->receipt;
  // With any other answer the record waits for ConfirmPendingPurchase or the next start. Finish
  // searches by id again, because the listener may have changed unfinished_ during the call.
  if (listener_->ProcessPurchase(delivered) == PurchaseProcessingResult::Complete) Finish(transactionID);
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
  Finish(product.transactionID);
}

void SimulatedStore::Finish(const std::string& transactionID) {
  auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                         [&](const Unfinished& item) { return item.transactionID == transactionID; });
  // Confirming a purchase whose record is already gone changes nothing.
  if (it == unfinished_.end()) return;
  if (Product* product = Find(it->productId);
      product && product->definition.type == ProductType::Subscription) {
    product->receipt = it->receipt;
    // The older receipt goes first, so each subscription keeps one entry, the latest.
    std::erase_if(subscriptionReceipts_, [&](const auto& entry) { return entry.first == it->productId; });
    subscriptionReceipts_.emplace_back(it->productId, it->receipt);
  }
  // The first finish only clears the mark and keeps the record, so the next start delivers the
  // purchase again; the finish after that removes it.
  if (it->redeliverOnce) {
    it->redeliverOnce = false;
  } else {
    unfinished_.erase(it);
  }
  SaveState();
}

// Gives nothing for a receipt that does not read, an unknown product or one that is not a
// subscription.
std::optional<SubscriptionInfo> SimulatedStore::SubscriptionFromReceipt(std::string_view receipt) const {
  std::optional<StoreReceiptFields> fields = ReadGooglePlayReceipt(receipt);
  if (!fields) return std::nullopt;
  const Product* product = WithID(fields->productId);
  if (!product || product->definition.type != ProductType::Subscription) return std::nullopt;
  SubscriptionInfo info;
  info.productId = fields->productId;
  // No end date is worked out: a subscription counts as active unless the script lists it as
  // expired.
  info.subscribed =
      std::find(script_.expired.begin(), script_.expired.end(), fields->productId) == script_.expired.end();
  info.freeTrial = fields->isFreeTrial;
  info.purchaseDate = {engine::DateTime::kUnixEpochTicks +
                       fields->purchaseTimeMillis * (engine::DateTime::kTicksPerSecond / 1000)};
  return info;
}

// Only reports whether the script allows restoring; no purchase is delivered from here.
void SimulatedStore::RestoreTransactions(std::function<void(bool ok, std::string message)> done) {
  Later([done = std::move(done)](SimulatedStore& store) {
    if (done) done(store.script_.restore, store.script_.restore ? "" : "not supported by this store");
  });
}

}  // namespace progress::shop
