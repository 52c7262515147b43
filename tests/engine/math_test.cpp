/*
 * Checks that 32-bit addition stops at the integer limits instead of overflowing.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MathTest, SaturatingAddHoldsAtTheLimits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t a, b, sum;
  };
  // The sum kMax - 5 + 5 lands exactly on the limit, while kMax + kMin is an ordinary -1.
  for (const Case& c : {Case{2, 3, 5}, Case{kMax, 5, kMax}, Case{kMax - 5, 5, kMax}, Case{kMin, -1, kMin},
                        Case{kMax, kMin, -1}, Case{-7, 3, -4}}) {
    EXPECT_EQ(engine::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
}

}  // namespace
