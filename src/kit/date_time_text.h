#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/wall_clock.h"

namespace NimboKit {

// A span of time in the ticks of engine::DateTime (100 ns).
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The kit's fixed text forms of dates and spans; each parser reads back exactly what its
// formatter writes.
// "2024-03-05 14:07:09", with ".fffffff" (seven digits) when there are sub-second ticks.
std::string FormatDateTime(engine::DateTime value);
// The form above, the fraction having one to seven digits; none for anything else.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when not 0.
std::string FormatTimeSpan(TimeSpan value);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace NimboKit
