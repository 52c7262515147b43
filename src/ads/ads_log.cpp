/*
 * Drops ad messages while the shared switch is off, otherwise prefixes and forwards them.
 */
#include "ads/ads_log.h"

#include <string>

#include "kit/nimbo_logger.h"

namespace AdNetworks {

void AdsLog::Log(std::string_view msg, bool isSensitiveData) {
  if (!_isLogging) return;
  NimboLogger::Log(std::string("[ADS]: ") + std::string(msg), isSensitiveData);
}

}  // namespace AdNetworks
