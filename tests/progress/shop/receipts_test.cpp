// Receipts: their shape, their signature, and what the subscription reader can use.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "progress/shop/packed_date_time.h"
#include "progress/shop/receipt_check.h"
#include "progress/shop/shop_settings.h"
#include "progress/shop/store/receipt_signature.h"
#include "progress/shop/store/store_receipt.h"

namespace progress::shop {
namespace {

using nlohmann::json;

// Builds store receipts with a new key for each test, changes parts of them and checks what the
// readers accept. A receipt is JSON inside text three levels deep: the outer object holds Payload,
// Payload holds json and signature, and json holds the purchase. The signature covers the exact
// json text, so each edit unpacks the levels and packs them again in reverse order.
// VerifiedGooglePlayReceipt needs a matching signature, ReadGooglePlayReceipt only the shape, and
// IsReceiptUsable the fields needed for subscriptions.
class ReceiptsTest : public ::testing::Test {
 protected:
  ReceiptsTest() : key_(*NewReceiptSigningKey()) {
    fields_.orderId = "GPA.7";
    fields_.productId = "product_3";
    // In milliseconds, the same moment at which the shop fixture's clock starts in seconds.
    fields_.purchaseTimeMillis = 1'767'268'800'000;
  }
  ShopSettings settings_;
  ReceiptSigningKey key_;
  StoreReceiptFields fields_;
};

TEST_F(ReceiptsTest, OnlyTheStoresOwnUneditedReceiptVerifies) {
  std::string receipt = MakeGooglePlayReceipt(fields_, key_.privatePem);
  std::optional<StoreReceiptFields> read = VerifiedGooglePlayReceipt(receipt, key_.publicPem);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->productId, "product_3");
  EXPECT_EQ(read->orderId, "GPA.7");

  ReceiptSigningKey other = *NewReceiptSigningKey();
  EXPECT_FALSE(VerifiedGooglePlayReceipt(receipt, other.publicPem)) << "another store's key";
  // The reverse case: the store's public key meets a receipt signed with another private key.
  EXPECT_FALSE(VerifiedGooglePlayReceipt(MakeGooglePlayReceipt(fields_, other.privatePem), key_.publicPem));

  // The purchase text edited to another product, the signature kept.
  json outer = json::parse(receipt);
  json payload = json::parse(outer["Payload"].get<std::string>());
  std::string purchase = payload["json"];
  // Both names have nine characters and the JSON stays valid, so only the signature can give the
  // edit away.
  purchase.replace(purchase.find("product_3"), 9, "product_5");
  payload["json"] = purchase;
  outer["Payload"] = payload.dump();
  EXPECT_FALSE(VerifiedGooglePlayReceipt(outer.dump(), key_.publicPem));
  EXPECT_TRUE(ReadGooglePlayReceipt(outer.dump())) << "its shape still reads";

  // The last text has the right outer shape, but its payload holds neither a purchase nor a
  // signature.
  for (const char* bad : {"", "{}", "[1]", "not json", R"({"Store":"GooglePlay","Payload":"{}"})"})
    EXPECT_FALSE(VerifiedGooglePlayReceipt(bad, key_.publicPem)) << bad;
}

TEST_F(ReceiptsTest, TrialFlagsThatAreNoBooleansReadAsFalse) {
  fields_.isFreeTrial = true;
  fields_.hasIntroductoryPriceTrial = true;
  // The store's own receipt with its trial flags written as a number and a text, signed again.
  json outer = json::parse(MakeGooglePlayReceipt(fields_, key_.privatePem));
  json payload = json::parse(outer["Payload"].get<std::string>());
  json purchase = json::parse(payload["json"].get<std::string>());
  // 1 and "true" would pass for true in a loose conversion; only real booleans count.
  purchase["developerPayload"] = json{{"is_free_trial", 1}, {"has_introductory_price_trial", "true"}}.dump();
  payload["json"] = purchase.dump();
  // Without a new signature the receipt would be refused before its flags were read.
  payload["signature"] = *SignReceiptText(key_.privatePem, payload["json"].get<std::string>());
  outer["Payload"] = payload.dump();

  std::optional<StoreReceiptFields> read = VerifiedGooglePlayReceipt(outer.dump(), key_.publicPem);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->productId, "product_3");
  EXPECT_FALSE(read->isFreeTrial);
  EXPECT_FALSE(read->hasIntroductoryPriceTrial);
  EXPECT_TRUE(ReadGooglePlayReceipt(outer.dump()));
}

TEST_F(ReceiptsTest, TheSubscriptionReaderNeedsTheFieldsOfARecentStoreLibrary) {
  // The signature is a mere placeholder: the subscription reader looks at the fields and does not
  // verify it.
  auto googlePlay = [](const json& purchase) {
    json payload = {{"json", purchase.dump()}, {"signature", "x"}};
    return json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
  };
  json developer = {{"is_free_trial", false}, {"has_introductory_price_trial", false}};
  struct Case {
    const char* what;
    std::string receipt;
    bool usable;
  };
  // The old library writes is_free_trial but lacks has_introductory_price_trial, and both are
  // needed. For Apple and Amazon a payload that is not empty is enough. The last text contains the
  // words Store and Payload without being JSON, so finding the words does not make a receipt
  // usable.
  const Case cases[] = {
      {"the store's own receipt", MakeGooglePlayReceipt(fields_, key_.privatePem), true},
      {"Apple", R"({"Store":"AppleAppStore","Payload":"MIIT"})", true},
      {"Amazon", R"({"Store":"AmazonApps","Payload":"x"})", true},
      {"another store", R"({"Store":"FakeStore","Payload":"x"})", false},
      {"no Store", R"({"Payload":"x"})", false},
      {"an empty payload", R"({"Store":"AppleAppStore","Payload":""})", false},
      {"no json", R"({"Store":"GooglePlay","Payload":"{}"})", false},
      {"no developerPayload", googlePlay({{"orderId", "1"}}), false},
      {"an old library", googlePlay({{"developerPayload", json{{"is_free_trial", false}}.dump()}}), false},
      {"a recent library", googlePlay({{"developerPayload", developer.dump()}}), true},
      {"not JSON", "Store Payload", false},
  };
  for (const Case& each : cases) EXPECT_EQ(IsReceiptUsable(each.receipt), each.usable) << each.what;
}

TEST(PackedDateTime, RoundTripsAsUtcAndRefusesOtherText) {
  engine::DateTime moment = engine::DateTime::FromUnixSeconds(1'767'268'800);
  std::string packed = PackDateTime(moment);
  EXPECT_EQ(UnpackDateTime(packed)->ticks, moment.ticks);
  // The top two bits hold the kind and the 62 below them the ticks, so shifting by 62 leaves 1 for
  // UTC.
  EXPECT_EQ(std::stoll(packed) >> 62, 1) << "the kind is UTC";
  // Twenty nines do not fit in 64 bits and have to be refused, not cut short.
  for (const char* bad : {"", "12x", "-1", "99999999999999999999", "1.5"})
    EXPECT_FALSE(UnpackDateTime(bad)) << bad;
  // Plain ticks have 0 in the two kind bits and give the same moment.
  EXPECT_EQ(UnpackDateTime(std::to_string(moment.ticks))->ticks, moment.ticks) << "an unspecified kind reads";
}

}  // namespace
}  // namespace progress::shop
