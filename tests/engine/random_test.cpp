/*
 * Checks that a seeded generator repeats its sequence, keeps its pinned numbers and spreads its
 * ranges evenly. Single numbers, ranges and fractions all come from one state, which the tests
 * read to compare generators or to see that nothing was drawn. The statistical tests use fixed
 * seeds, so they give the same result on every run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so the caller's own one moves on by count draws.
std::vector<uint32_t> Draws(Random& random, int count) {
  std::vector<uint32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.NextUInt());
  return draws;
}

TEST(Random, SeedDeterminesTheWholeSequence) {
  Random a(123), b(123), other(124);
  EXPECT_EQ(Draws(a, 1000), Draws(b, 1000));
  Random c(123);
  EXPECT_NE(Draws(c, 10), Draws(other, 10));

  // Re-seeding mid-way starts over, whatever was drawn before.
  Random used(5);
  Draws(used, 37);
  used.Range(0, 9);
  used.Value();
  used.Seed(123);
  Random fresh(123);
  EXPECT_EQ(used.state(), fresh.state());
  EXPECT_EQ(Draws(used, 100), Draws(fresh, 100));
}

// Saved replays depend on these exact numbers; a change here breaks every recorded game.
TEST(Random, SequenceForSeed42IsPinned) {
  Random random(42);
  EXPECT_EQ(Draws(random, 6), (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u, 1143034755u,
                                                     4121910957u, 1757328946u}));

  // Each digit is the draw modulo 10, as the first six show against the numbers above: 3270867926
  // gives 6 and 1795671209 gives 9.
  Random ranges(42);
  std::vector<int> digits;
  for (int i = 0; i < 8; ++i) digits.push_back(ranges.Range(0, 10));
  EXPECT_EQ(digits, (std::vector<int>{6, 9, 5, 5, 7, 6, 0, 1}));

  Random values(42);
  // This is the first draw as a fraction of 2^32: 3270867926 / 4294967296 is about 0.76156.
  EXPECT_EQ(values.Value(), 0.761558235f);
  EXPECT_EQ(values.Value(), 0.418087244f);

  // The default generator starts differently from one seeded with 0.
  EXPECT_EQ(Random().NextUInt(), 4284055080u);
  EXPECT_EQ(Random(0).NextUInt(), 3894649422u);
}

TEST(Random, IntegerRangeStaysInBoundsAndReachesEveryValue) {
  struct Case {
    int min;
    int max;
  };
  const Case cases[] = {
      {0, 1}, {0, 2}, {-3, 3}, {-10, -5}, {100, 107}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 4, INT_MAX},
      {-1, 0}};
  Random random(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::set<int> seen;
    // The widest range here has seven values, so 2000 draws practically can't miss one.
    for (int i = 0; i < 2000; ++i) {
      int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
  }
}

TEST(Random, EmptyOrReversedRangeGivesTheMinimumWithoutDrawing) {
  const std::array<std::array<int, 2>, 4> cases = {{{5, 5}, {5, 3}, {INT_MAX, INT_MIN}, {0, -1}}};
  Random random(9);
  uint64_t before = random.state();
  for (const auto& [min, max] : cases) EXPECT_EQ(random.Range(min, max), min);
  // An unchanged state means later draws in a game do not shift because of an empty range.
  EXPECT_EQ(random.state(), before);
}

TEST(Random, FullIntegerRangeCoversBothSigns) {
  Random random(11);
  int negative = 0;
  for (int i = 0; i < 4000; ++i) {
    int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_NE(value, INT_MAX);
    negative += value < 0 ? 1 : 0;
  }
  // About 2000 are expected, with a standard deviation near 32, so these bounds lie over six
  // deviations away.
  EXPECT_GT(negative, 1800);
  EXPECT_LT(negative, 2200);
}

// For example, a count of 10,100 where 10,000 is expected adds 100 * 100 / 10,000 = 1. The
// expected count must not be zero.
double ChiSquare(const std::vector<int>& counts, double expectedEach) {
  double sum = 0;
  for (int count : counts) sum += (count - expectedEach) * (count - expectedEach) / expectedEach;
  return sum;
}

TEST(Random, SmallRangeIsRoughlyUniform) {
  Random random(42);
  constexpr int kDraws = 60000;
  std::vector<int> counts(6);
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(random.Range(0, 6))];
  // 5 degrees of freedom: 20.5 is the 0.1% critical value.
  EXPECT_LT(ChiSquare(counts, kDraws / 6.0), 20.5);
}

TEST(Random, LargeRangeHasNoModuloBias) {
  // The bound 3 * 2^30 does not divide 2^32; plain modulo would make the lowest third twice as
  // likely as each of the others.
  Random random(3);
  constexpr int kDraws = 30000;
  constexpr int64_t kThird = int64_t{1} << 30;
  std::vector<int> counts(3);
  for (int i = 0; i < kDraws; ++i) {
    // Widened before subtracting, since the offset can reach 3 * 2^30 - 1, which doesn't fit in an
    // int. Dividing by 2^30 then gives third 0, 1 or 2.
    int64_t offset = int64_t{random.Range(INT_MIN, 1 << 30)} - INT_MIN;
    ++counts[static_cast<size_t>(offset / kThird)];
  }
  // 2 degrees of freedom: 13.8 is the 0.1% critical value.
  EXPECT_LT(ChiSquare(counts, kDraws / 3.0), 13.8);
}

TEST(Random, FloatsStayInTheirRanges) {
  Random random(13);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    float ranged = random.Range(-2.5f, 4.0f);
    ASSERT_GE(ranged, -2.5f);
    // Allows the upper end, unlike the check on Value, because scaling a float can round up to it.
    ASSERT_LE(ranged, 4.0f);
    lowest = std::min(lowest, unit);
    highest = std::max(highest, unit);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace engine
