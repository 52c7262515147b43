// Purchases from the store's answer to the coins: what each outcome grants, once.

#include <gtest/gtest.h>

#include "game/configure.h"
#include "progress/shop/coin_grants.h"
#include "progress/shop/shop_fixture.h"
#include "progress/shop/store/receipt_signature.h"
#include "progress/shop/store/store_receipt.h"

namespace progress::shop {
namespace {

// Sends purchases through InAppManager to a simulated store whose script names the outcome of each
// attempt, then compares the coin balance. Start() hands the script to a new store, so a change to
// it is followed by Restart(). Preferences, progress and the store's state survive that restart,
// which is how late and repeated deliveries come about. A purchase stays in unfinished() until it
// has been dealt with.
class PurchasesTest : public ShopTest {
 protected:
  // Replaces the whole script, one outcome for each coming attempt. The names must be ones
  // ReadOutcome knows, because its result is used without a check.
  void Script(std::initializer_list<const char*> outcomes) {
    script_.purchases.clear();
    for (const char* name : outcomes) script_.purchases.push_back(*SimulatedStoreScript::ReadOutcome(name));
    Restart();
  }
};

TEST_F(PurchasesTest, EachPackAddsItsOwnCoinsOnce) {
  const game::Configure& c = game::Configure::instance();
  const int32_t coins[] = {c.product1Coin, c.product2Coin, c.product3Coin, c.product4Coin, c.product5Coin};
  ASSERT_TRUE(manager_->IsInitialized());
  int64_t expected = 0;
  for (int32_t pack = 1; pack <= 5; ++pack) {
    BuyPack(pack);
    expected += coins[pack - 1];
    EXPECT_EQ(Coins(), expected) << "pack " << pack;
    // The selection falls back to 0, which buys nothing, so a pack has to be chosen again for the
    // next purchase.
    EXPECT_EQ(manager_->SelectedPack, 0);
  }
  Restart();
  EXPECT_EQ(Coins(), expected) << "nothing is delivered again after a restart";
  EXPECT_TRUE(store_->unfinished().empty());
}

TEST_F(PurchasesTest, OutcomesThatEndWithoutAPaidPurchaseGrantNothing) {
  const char* outcomes[] = {"UserCancelled",
                            "PaymentDeclined",
                            "PurchasingUnavailable",
                            "ProductUnavailable",
                            "SignatureInvalid",
                            "DuplicateTransaction",
                            "Unknown",
                            "deferred",
                            "forged"};
  // The store counts attempts across restarts, so one script holds the outcome of each.
  script_.purchases.clear();
  for (const char* outcome : outcomes)
    script_.purchases.push_back(*SimulatedStoreScript::ReadOutcome(outcome));
  Restart();
  for (const char* outcome : outcomes) {
    BuyPack(2);
    EXPECT_EQ(Coins(), 0) << outcome;
    // A restart gives the store a chance to deliver late, as it does for a pending purchase, and
    // even then no coins may come.
    Restart();
    EXPECT_EQ(Coins(), 0) << outcome << " after a restart";
  }
}

TEST_F(PurchasesTest, APendingPurchaseIsGrantedOnceWhenItClearsAtTheNextStart) {
  Script({"pending"});
  BuyPack(4);
  EXPECT_EQ(Coins(), 0);
  Restart();
  EXPECT_EQ(Coins(), game::Configure::instance().product4Coin);
  Restart();
  EXPECT_EQ(Coins(), game::Configure::instance().product4Coin);
}

TEST_F(PurchasesTest, ARedeliveredPurchaseGrantsItsOwnPackOnce) {
  Script({"redeliver"});
  BuyPack(5);
  // A later selection must not decide what the redelivery grants.
  manager_->SelectedPack = 1;
  Restart();
  // The pack is taken from the delivered product, so the coins are those of pack 5.
  EXPECT_EQ(Coins(), game::Configure::instance().product5Coin);
  EXPECT_TRUE(store_->unfinished().empty());
}

TEST_F(PurchasesTest, APurchaseDeliveredWithoutAProgressStoreIsKeptForTheNextStart) {
  engine::GameObject::Destroy(data_->gameObject());
  // Gives the destroyed progress store a frame to disappear before the purchase begins.
  Frames(1);
  BuyPack(1);
  // The coins have nowhere to go, so the purchase is left open. Restart() creates a new progress
  // store and the delivery is repeated.
  EXPECT_EQ(store_->unfinished().size(), 1u);
  Restart();
  EXPECT_EQ(Coins(), game::Configure::instance().product1Coin);
  EXPECT_TRUE(store_->unfinished().empty());
}

TEST_F(PurchasesTest, ASecondPurchaseWhileOneIsUnderwayIsRefusedByTheStore) {
  manager_->SelectedPack = 1;
  manager_->BuyCoinPack(false);
  // No frame runs between the two calls, so the first purchase is still unanswered when the second
  // arrives.
  manager_->BuyCoinPack(false);
  Frames(3);
  EXPECT_EQ(Coins(), game::Configure::instance().product1Coin);
}

TEST_F(PurchasesTest, ASelectionOutsideThePacksBuysNothing) {
  // 0 is the value after a purchase, and 6 is the first number past the five packs. No attempt is
  // counted, so the manager turns these away before the store sees them.
  for (int32_t pack : {0, 6, -1, 99}) {
    manager_->SelectedPack = pack;
    manager_->BuyCoinPack(false);
    Frames(3);
    EXPECT_EQ(store_->attempts(), 0) << pack;
  }
}

TEST_F(PurchasesTest, AnEditedReceiptGrantsNothing) {
  // The store's own delivery, with the purchase changed on the way to a bigger pack.
  Product product = *store_->WithID("product_5");
  StoreReceiptFields fields;
  fields.orderId = "GPA.1";
  fields.productId = "product_1";
  std::optional<ReceiptSigningKey> key = NewReceiptSigningKey();
  ASSERT_TRUE(key);
  // The transaction id matches the receipt's order id, so the refusal has to rest on the foreign
  // key or on the differing product.
  product.transactionID = "GPA.1";
  product.receipt = MakeGooglePlayReceipt(fields, key->privatePem);
  // Complete closes the purchase, so a refused receipt is not kept for another delivery.
  EXPECT_EQ(manager_->ProcessPurchase(product), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Coins(), 0) << "signed by someone else";
}

TEST_F(PurchasesTest, AStoreThatFailsToStartRefusesPurchases) {
  script_.initializeFailure = InitializationFailureReason::PurchasingUnavailable;
  Restart();
  EXPECT_FALSE(manager_->IsInitialized());
  BuyPack(1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(manager_->GetPriceString("product_1"), "");
}

TEST_F(PurchasesTest, PricesComeFromTheStore) {
  EXPECT_EQ(manager_->GetPriceString("product_1"), "$0.99");
  // An unknown product gives an empty text, the same as a store that did not start.
  EXPECT_EQ(manager_->GetPriceString("product_9"), "");
}

}  // namespace
}  // namespace progress::shop
