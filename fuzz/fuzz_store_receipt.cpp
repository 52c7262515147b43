// A receipt the store hands over with a product: checked for what the subscription reader needs,
// read, and verified against the store's key. The purchase it tells, signed again by the store,
// must verify and read the same.

#include "progress/shop/receipt_check.h"
#include "progress/shop/store/receipt_signature.h"
#include "progress/shop/store/store_receipt.h"
#include "support.h"

namespace {

using progress::shop::StoreReceiptFields;

bool Same(const StoreReceiptFields& a, const StoreReceiptFields& b) {
  return a.orderId == b.orderId && a.packageName == b.packageName && a.productId == b.productId &&
         a.purchaseTimeMillis == b.purchaseTimeMillis && a.purchaseToken == b.purchaseToken &&
         a.isFreeTrial == b.isFreeTrial && a.hasIntroductoryPriceTrial == b.hasIntroductoryPriceTrial;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  using namespace progress::shop;
  static const ReceiptSigningKey key = [] {
    std::optional<ReceiptSigningKey> made = NewReceiptSigningKey();
    fuzz::Require(made.has_value(), "no signing key");
    return *made;
  }();
  std::string_view receipt = fuzz::AsText(data, size);
  IsReceiptUsable(receipt);
  VerifiedGooglePlayReceipt(receipt, key.publicPem);
  std::optional<StoreReceiptFields> fields = ReadGooglePlayReceipt(receipt);
  if (!fields) return 0;
  std::string signedAgain = MakeGooglePlayReceipt(*fields, key.privatePem);
  std::optional<StoreReceiptFields> again = VerifiedGooglePlayReceipt(signedAgain, key.publicPem);
  fuzz::Require(again && Same(*again, *fields), "the purchase signed again reads differently");
  fuzz::Require(IsReceiptUsable(signedAgain), "the store's own receipt is not usable");
  return 0;
}
