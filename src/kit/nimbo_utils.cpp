/*
 * Tests whether an advertising identifier is blank and converts Unix seconds to the engine's date.
 */
#include "kit/nimbo_utils.h"

bool NimboUtils::IsGaidValid(std::string_view gaid) {
  return gaid.find_first_not_of("0-") != std::string_view::npos;
}

engine::DateTime NimboUtils::TimestampToDatetime(int32_t timestamp) {
  return engine::DateTime::FromUnixSeconds(timestamp);
}
