#pragma once

#include <string_view>

namespace AdNetworks {

// The ad log: "[ADS]: " + the line through the kit logger, while ad logging is on.
struct AdsLog {
  static inline bool _isLogging = false;
  static void Log(std::string_view msg, bool isSensitiveData = false);
};

}  // namespace AdNetworks
