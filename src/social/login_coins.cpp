/*
 * Leaves the decision to pay to the shop and logs only when it reports a payment.
 */
#include "social/login_coins.h"

#include "kit/nimbo_logger.h"
#include "progress/shop/shop_manager.h"

namespace social {

void GrantLoginCoins() {
  if (progress::shop::ShopManager::FbLoginPlusCoin()) NimboLogger::Log("[Social]: login coins granted");
}

}  // namespace social
