/*
 * Checks that dates and time spans turn into text of a fixed form and come back equal to the tick.
 * Parsing answers malformed text with an empty optional instead of an exception or a nearest
 * guess, so the bad inputs are compared with nullopt.
 */
#include "kit/date_time_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using NimboKit::TimeSpan;

TEST(DateTimeTextTest, DatesFormatAndReadBack) {
  struct Case {
    DateTime value;
    std::string text;
  };
  // The fraction is written only when there are ticks beyond the whole second, and then with all
  // seven digits: one extra tick gives ".0000001".
  const std::vector<Case> cases = {
      {DateTime{0}, "0001-01-01 00:00:00"},
      {DateTime::FromUnixSeconds(0), "1970-01-01 00:00:00"},
      {DateTime::FromUnixSeconds(951'782'400), "2000-02-29 00:00:00"},
      {DateTime{DateTime::FromUnixSeconds(1'709'647'629).ticks + 1}, "2024-03-05 14:07:09.0000001"},
      {DateTime{3'155'378'975'999'999'999}, "9999-12-31 23:59:59.9999999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NimboKit::FormatDateTime(c.value), c.text);
    EXPECT_EQ(NimboKit::ParseDateTime(c.text), c.value) << c.text;
  }
  // Fraction digits count from the left, so ".5" is half of the 10,000,000 ticks in a second, not
  // 5 ticks.
  EXPECT_EQ(NimboKit::ParseDateTime("2024-03-05 14:07:09.5")->ticks % DateTime::kTicksPerSecond, 5'000'000);
}

TEST(DateTimeTextTest, MalformedDatesDoNotParse) {
  for (const char* bad :
       {"", "2024-03-05", "2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00",
        "2024-03-05 24:00:00", "2024-03-05 14:07:09.", "2024-03-05 14:07:09.12345678", "2024-03-05T14:07:09",
        "0000-01-01 00:00:00", " 2024-03-05 14:07:09"}) {
    EXPECT_EQ(NimboKit::ParseDateTime(bad), std::nullopt) << bad;
  }
}

TEST(DateTimeTextTest, SpansFormatAndReadBack) {
  using namespace std::chrono;
  struct Case {
    TimeSpan value;
    std::string text;
  };
  // Days appear only when there are some: 49 hours become "2.01:00:00", and 5 ms are 50,000 ticks,
  // written ".0050000". The minus sign stands before the whole text.
  const std::vector<Case> cases = {
      {TimeSpan(0), "00:00:00"},
      {seconds(90), "00:01:30"},
      {hours(49) + milliseconds(5), "2.01:00:00.0050000"},
      {-minutes(5), "-00:05:00"},
      {TimeSpan(1), "00:00:00.0000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NimboKit::FormatTimeSpan(c.value), c.text);
    EXPECT_EQ(NimboKit::ParseTimeSpan(c.text), c.value) << c.text;
  }
  for (const char* bad : {"", "1:00:00", "00:60:00", "x.00:00:00", "--00:00:01", "00:00:00.", ".00:00:00"}) {
    EXPECT_EQ(NimboKit::ParseTimeSpan(bad), std::nullopt) << bad;
  }
}

}  // namespace
