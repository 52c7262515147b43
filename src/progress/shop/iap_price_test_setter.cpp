/*
 * Fills a label with a product's price text, polling InAppManager in a coroutine until there is
 * one.
 */
#include "progress/shop/iap_price_test_setter.h"

#include "engine/render.h"
#include "progress/shop/in_app_manager.h"

namespace progress::shop {

namespace {
std::string PriceOf(const std::string& id) {
  InAppManager* manager = InAppManager::instance();
  return manager ? manager->GetPriceString(id) : std::string();
}
}  // namespace

void IAPPriceTestSetter::Start() {
  StartCoroutine(SetWhenKnown());
}

engine::Routine IAPPriceTestSetter::SetWhenKnown() {
  std::string price = PriceOf(id);
  // Empty stands for a missing manager, an unready store and an unknown product alike, so an id
  // the store never knows keeps the loop running.
  while (price.empty()) {
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
    price = PriceOf(id);
  }
  if (_text) _text->text = price;
}

}  // namespace progress::shop
