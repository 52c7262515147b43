#pragma once

#include <cstdint>
#include <optional>

#include "engine/wall_clock.h"

namespace progress {

// The lucky wheel's free spin: one every period after the last free spin, whose time is stored
// as ticks in decimal text ("LastFreeTurnTimeTicks", UTC).
inline constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastFreeTurnTimeTicks";

// The stored time of the last free spin; none when missing or unreadable.
std::optional<engine::DateTime> LastFreeTurnTime();
void StoreLastFreeTurnTime(engine::DateTime utc);
// A first run (or an unreadable time) gets its free spin at once: the last one is put a week back.
void EnsureLastFreeTurnTime(engine::DateTime now);

// When the next free spin is due: the last one plus the period, the last one taken as now at
// the latest (a clock moved back never brings it closer).
engine::DateTime NextFreeTurnTime(engine::DateTime last, engine::DateTime now, int64_t periodSeconds);
// Whole seconds until then, rounded up; 0 once it is due.
int64_t SecondsUntil(engine::DateTime due, engine::DateTime now);

}  // namespace progress
