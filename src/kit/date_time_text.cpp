/*
 * Writes dates and time spans as fixed text and reads them back, using integer arithmetic on
 * ticks. A date is split into a day number and a time within the day, and the day number is
 * converted to and from year, month and day. The parsers pass one position from reader to reader
 * and give no value at the first mismatch, out-of-range field or leftover character. No time zone
 * is applied.
 */
#include "kit/date_time_text.h"

#include <fmt/format.h>
#include <charconv>

namespace NimboKit {

namespace {

constexpr int64_t kTicksPerSecond = engine::DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the end; January and February
  // therefore belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // (153 * n + 2) / 5 is the number of days before the n-th month after March: 0, 31, 61, 92 and
  // so on. For 5 March, doy is 0 + 5 - 1 = 4.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  // C++ division truncates toward zero, so negative day numbers are shifted first to make the
  // result round down.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days counted in doe, so the year stays within 0 to 399. On the last day of
  // an era, 146096 - 100 + 4 - 1 = 145999, and 145999 / 365 is 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool IsLeap(int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(int64_t year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The value is -719162. Adding it turns days since 0001-01-01, where ticks start, into days since
// 1970-01-01; subtracting it goes back.
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);  // 0001-01-01 relative to 1970-01-01

// Reads exactly `digits` decimal digits at `pos`.
bool ReadFixed(std::string_view text, size_t& pos, size_t digits, int64_t& out) {
  if (pos + digits > text.size()) return false;
  // From here a failure leaves `pos` where it was, but `out` may hold part of the number.
  out = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// An optional "." and one to seven digits, as ticks; the rest of the text must be empty.
bool ReadFractionToEnd(std::string_view text, size_t& pos, int64_t& ticks) {
  ticks = 0;
  if (pos == text.size()) return true;
  if (!Expect(text, pos, '.')) return false;
  size_t digits = text.size() - pos;
  if (digits < 1 || digits > 7) return false;
  int64_t value = 0;
  if (!ReadFixed(text, pos, digits, value)) return false;
  // Scales the digits read to seven places: ".5" is read as 5 and becomes 5,000,000 ticks.
  for (size_t i = digits; i < 7; ++i) value *= 10;
  ticks = value;
  return true;
}

std::string Fraction(int64_t ticks) {
  return ticks == 0 ? std::string() : fmt::format(".{:07}", ticks);
}

}  // namespace

std::string FormatDateTime(engine::DateTime value) {
  // Rounds down for negative ticks as well, so inDay is never negative: -1 tick gives day -1 and
  // the time 23:59:59.9999999.
  int64_t days =
      value.ticks >= 0 ? value.ticks / kTicksPerDay : (value.ticks - kTicksPerDay + 1) / kTicksPerDay;
  int64_t inDay = value.ticks - days * kTicksPerDay;
  Civil date = CivilFromDays(days + kEpochDays);
  int64_t seconds = inDay / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", date.year, date.month, date.day, seconds / 3600,
                     seconds / 60 % 60, seconds % 60, Fraction(inDay % kTicksPerSecond));
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
  size_t pos = 0;
  int64_t year, month, day, hour, minute, second, fraction;
  if (!ReadFixed(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, day) || !Expect(text, pos, ' ') ||
      !ReadFixed(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, second) || !ReadFractionToEnd(text, pos, fraction))
    return std::nullopt;
  // The month must be checked before DaysInMonth runs, because that indexes its table with month -
  // 1.
  if (year < 1 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, static_cast<unsigned>(month)) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
  return engine::DateTime{days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
                          fraction};
}

// Splits the magnitude and writes the sign once in front: -90,000 seconds gives "-1.01:00:00".
std::string FormatTimeSpan(TimeSpan value) {
  int64_t ticks = value.count();
  bool negative = ticks < 0;
  // Magnitude as unsigned, so the most negative span formats too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const auto perSecond = static_cast<uint64_t>(kTicksPerSecond);
  uint64_t seconds = magnitude / perSecond;
  uint64_t days = seconds / 86'400;
  std::string text = negative ? "-" : "";
  if (days > 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return text + Fraction(static_cast<int64_t>(magnitude % perSecond));
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  size_t pos = 0;
  bool negative = pos < text.size() && text[pos] == '-';
  if (negative) ++pos;
  int64_t days = 0;
  size_t colon = text.find(':', pos);
  size_t dot = text.find('.', pos);
  // A dot before the first colon ends the day count, while a later one starts the fraction.
  // Without a colon any dot passes this test, and the time fields then fail to read.
  if (dot != std::string_view::npos && dot < colon) {
    auto [end, error] = std::from_chars(text.data() + pos, text.data() + dot, days);
    // from_chars accepts a minus of its own, so the test for negative days turns down
    // "--1.00:00:00".
    if (error != std::errc() || end != text.data() + dot || dot == pos || days < 0 || days > 10'675'199)
      return std::nullopt;
    pos = dot + 1;
  }
  int64_t hour, minute, second, fraction;
  if (!ReadFixed(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, second) || !ReadFractionToEnd(text, pos, fraction))
    return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int64_t ticks =
      ((days * 24 + hour) * 60 + minute) * 60 * kTicksPerSecond + second * kTicksPerSecond + fraction;
  return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace NimboKit
