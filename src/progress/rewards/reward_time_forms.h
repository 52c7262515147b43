#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/wall_clock.h"

namespace progress {

// The stored forms of the reward times, always UTC.

// The round-trip text of an instant: "2026-01-01T12:00:00.0000000Z" (seven fraction digits).
std::string FormatRoundTrip(engine::DateTime utc);
// Reads what FormatRoundTrip writes, and the same text with an offset ("+02:00") or with no zone
// (read as UTC); the offset is taken off, so the answer is UTC. None for anything else.
std::optional<engine::DateTime> ParseRoundTrip(std::string_view text);

// Ticks as decimal text ("638712000000000000"); none unless the whole text is a tick count
// from 0001-01-01 up to the year 9999.
std::string FormatTicks(engine::DateTime utc);
std::optional<engine::DateTime> ParseTicks(std::string_view text);

}  // namespace progress
