#pragma once

#include <cstdint>
#include <string_view>

#include "engine/wall_clock.h"

class NimboUtils {
 public:
  // False for an empty identifier and for one made only of "0" and "-" (a blocked advertising
  // identifier reads 00000000-0000-0000-0000-000000000000).
  static bool IsGaidValid(std::string_view gaid);
  // 1970-01-01 00:00:00 plus `timestamp` seconds, without time zone.
  static engine::DateTime TimestampToDatetime(int32_t timestamp);
};
