/*
 * Converts UTC times to and from two stored texts: a date and time with seven fraction digits and
 * a zone, and a plain decimal count of ticks. The parsers answer none for text they cannot read in
 * full. They also refuse instants outside 0 to kMaxTicks, so a result is always within the
 * calendar.
 */
#include "progress/rewards/reward_time_forms.h"

#include <charconv>
#include <cstdint>

#include "kit/date_time_text.h"

namespace progress {

namespace {

// 9999-12-31 23:59:59.9999999, the last instant the stored forms can hold.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr size_t kDateAndTime = 19;  // "2026-01-01T12:00:00"
constexpr size_t kFraction = 8;      // ".0000000"

bool ReadTwoDigits(std::string_view text, size_t at, int& out) {
  if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9')
    return false;
  out = (text[at] - '0') * 10 + (text[at + 1] - '0');
  return true;
}

// The zone after the fraction: "Z", "+hh:mm", "-hh:mm" or nothing, as seconds east of UTC.
std::optional<int64_t> ZoneOffsetSeconds(std::string_view zone) {
  if (zone.empty() || zone == "Z") return 0;
  int hours = 0, minutes = 0;
  // The size is tested first, so the character tests stay inside the text.
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
      !ReadTwoDigits(zone, 1, hours) || !ReadTwoDigits(zone, 4, minutes) || hours > 14 || minutes > 59)
    return std::nullopt;
  int64_t seconds = hours * 3600 + minutes * 60;
  return zone[0] == '-' ? -seconds : seconds;
}

}  // namespace

std::string FormatRoundTrip(engine::DateTime utc) {
  std::string text = NimboKit::FormatDateTime(utc);
  text[10] = 'T';
  // A text of 19 characters has no fraction; zeros are added because ParseRoundTrip requires one.
  if (text.size() == kDateAndTime) text += ".0000000";
  return text + "Z";
}

std::optional<engine::DateTime> ParseRoundTrip(std::string_view text) {
  if (text.size() < kDateAndTime + kFraction || text[10] != 'T' || text[kDateAndTime] != '.')
    return std::nullopt;
  std::optional<int64_t> offset = ZoneOffsetSeconds(text.substr(kDateAndTime + kFraction));
  if (!offset) return std::nullopt;
  std::string local(text.substr(0, kDateAndTime + kFraction));
  local[10] = ' ';
  std::optional<engine::DateTime> parsed = NimboKit::ParseDateTime(local);
  if (!parsed) return std::nullopt;
  // The offset counts east of UTC, so it is taken away: 12:00 at +02:00 is 10:00 UTC.
  engine::DateTime utc{parsed->ticks - *offset * engine::DateTime::kTicksPerSecond};
  // Near either end of the calendar the offset can push the time out of range.
  if (utc.ticks < 0 || utc.ticks > kMaxTicks) return std::nullopt;
  return utc;
}

std::string FormatTicks(engine::DateTime utc) {
  return std::to_string(utc.ticks);
}

std::optional<engine::DateTime> ParseTicks(std::string_view text) {
  int64_t ticks = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // Trailing characters, overflow and negative counts are refused, so "12x" gives none rather than
  // 12.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty() || ticks < 0 ||
      ticks > kMaxTicks)
    return std::nullopt;
  return engine::DateTime{ticks};
}

}  // namespace progress
