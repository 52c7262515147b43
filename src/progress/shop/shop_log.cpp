#include "progress/shop/shop_log.h"

#include <string>

#include "kit/nimbo_logger.h"
#include "progress/shop/shop_settings.h"

namespace progress::shop {

void ShopLog(std::string_view message, bool isSensitive) {
  if (!ShopSettings::Log()) return;
  // The logger starts every line with "###" and holds sensitive lines back unless allowed.
  NimboLogger::Log(" [IAP]: " + std::string(message), isSensitive);
}

}  // namespace progress::shop
