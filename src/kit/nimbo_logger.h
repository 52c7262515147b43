#pragma once

#include <string_view>

// The kit logger. A line is written when it is forced or logging is on, and a sensitive
// line only when sensitive logging is allowed, even if forced. Every line starts with
// "###", sensitive ones with "[!]" after it; callers add their own prefix to the message.
class NimboLogger {
 public:
  static void Log(std::string_view msg, bool isSensitiveData = false, bool isForced = false);
  static void LogError(std::string_view msg, bool isSensitiveData = false, bool isForced = false);
  static bool ShouldWrite(bool isSensitiveData, bool isForced);
};
