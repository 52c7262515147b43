#pragma once

// The packed 64-bit date-time form of the subscription week's start (ID + "sysString"): the
// ticks in the low 62 bits and the time-zone kind in the top two (1: UTC), as decimal text.
// Times are always stored as UTC.

#include <optional>
#include <string>
#include <string_view>

#include "engine/wall_clock.h"

namespace progress::shop {

std::string PackDateTime(engine::DateTime utc);
// Nothing for text that is not such a value (or a time-zone kind this game never writes).
std::optional<engine::DateTime> UnpackDateTime(std::string_view text);

}  // namespace progress::shop
