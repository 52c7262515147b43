/*
 * Checks the advertising identifier test and the conversion of Unix timestamps to dates.
 */
#include "kit/nimbo_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(NimboUtilsTest, GaidMadeOnlyOfZerosAndDashesIsInvalid) {
  struct Case {
    const char* gaid;
    bool valid;
  };
  // One character other than "0" and "-" is enough to count as valid, even a blank. The form is
  // not checked, and the empty text fails because it has no such character.
  for (Case c : {Case{"", false}, Case{"00000000-0000-0000-0000-000000000000", false}, Case{"0", false},
                 Case{"-", false}, Case{"38400000-8cf0-11bd-b23e-10b96e40000d", true}, Case{"0000-1", true},
                 Case{" ", true}}) {
    EXPECT_EQ(NimboUtils::IsGaidValid(c.gaid), c.valid) << '"' << c.gaid << '"';
  }
}

TEST(NimboUtilsTest, TimestampCountsSecondsFromTheUnixEpoch) {
  EXPECT_EQ(NimboUtils::TimestampToDatetime(0).ticks, engine::DateTime::kUnixEpochTicks);
  // Times before 1970 are negative and must not be clamped; -1 is 1969-12-31 23:59:59.
  EXPECT_EQ(NimboUtils::TimestampToDatetime(-1).ToUnixSeconds(), -1);
  // 2038-01-19 03:14:07, the last second a 32-bit timestamp holds.
  EXPECT_EQ(NimboUtils::TimestampToDatetime(std::numeric_limits<int32_t>::max()).ticks,
            642'830'804'470'000'000);
}

}  // namespace
