// The stored forms of the reward times read back exactly what they wrote, and refuse anything
// else instead of guessing.
#include <gtest/gtest.h>

#include "kit/date_time_text.h"
#include "progress/rewards/reward_time_forms.h"

namespace progress {
namespace {

// Writes instants as text and reads them back in two forms, a 28-character UTC text and a decimal
// count of ticks, then gives both parsers damaged text. The expected instants come from At, which
// uses a separate parser, so a mistake shared by a writer and its reader still shows. At takes the
// parsed value without a check and needs a valid literal.
engine::DateTime At(const char* text) {
  return *NimboKit::ParseDateTime(text);
}

TEST(RewardTimeForms, RoundTripTextKeepsEveryTick) {
  // Seven decimals reach down to a single tick, and the first and last years test the ends of the
  // calendar.
  for (engine::DateTime instant : {At("2026-01-01 12:00:00"), At("2026-02-28 23:59:59.9999999"),
                                   At("0001-01-01 00:00:00"), At("9999-12-31 23:59:59.1234567")}) {
    std::string text = FormatRoundTrip(instant);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.size(), 28u);
    EXPECT_EQ(text.back(), 'Z');
    EXPECT_EQ(ParseRoundTrip(text), instant);
  }
  EXPECT_EQ(FormatRoundTrip(At("2026-01-01 12:00:00")), "2026-01-01T12:00:00.0000000Z");
}

TEST(RewardTimeForms, RoundTripTextWithAnOffsetReadsAsUtc) {
  // 14:00 at +02:00 and 07:30 at -04:30 are both 12:00 UTC. Text without an offset counts as UTC.
  EXPECT_EQ(ParseRoundTrip("2026-01-01T14:00:00.0000000+02:00"), At("2026-01-01 12:00:00"));
  EXPECT_EQ(ParseRoundTrip("2026-01-01T07:30:00.0000000-04:30"), At("2026-01-01 12:00:00"));
  EXPECT_EQ(ParseRoundTrip("2026-01-01T12:00:00.0000000"), At("2026-01-01 12:00:00"));
}

TEST(RewardTimeForms, DamagedRoundTripTextIsRefused) {
  // The last text is well formed, but its offset puts it an hour before the first instant of the
  // calendar.
  for (const char* text :
       {"", "garbage", "2026-01-01 12:00:00", "2026-01-01T12:00:00Z", "2026-01-01T12:00:00.00Z",
        "2026-13-01T12:00:00.0000000Z", "2026-02-30T12:00:00.0000000Z", "2026-01-01T25:00:00.0000000Z",
        "2026-01-01T12:00:00.0000000+2:00", "2026-01-01T12:00:00.0000000+15:00",
        "2026-01-01T12:00:00.0000000Zjunk", "0001-01-01T00:00:00.0000000+01:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseRoundTrip(text));
  }
}

TEST(RewardTimeForms, TicksAreWholeDecimalNumbersWithinTheCalendar) {
  engine::DateTime instant = At("2026-01-01 12:00:00");
  EXPECT_EQ(ParseTicks(FormatTicks(instant)), instant);
  EXPECT_EQ(ParseTicks("0"), engine::DateTime{0});
  for (const char* text : {"", "-1", "12abc", " 5", "1.5", "3155378976000000000", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseTicks(text));
  }
}

}  // namespace
}  // namespace progress
