/*
 * Checks the arithmetic behind the stars on plain numbers: from score to star count and coin
 * bonus, from score to progress along the bar, and from progress to the filled part of its image.
 */
#include <gtest/gtest.h>

#include "game/configure.h"
#include "game/turn/level_result.h"
#include "game/ui/star_progress.h"

namespace game {
namespace {

TEST(StarsTest, TheScoreEarnsStarsByTheThreeThresholds) {
  struct Case {
    int32_t score;
    int32_t stars;
  } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3}, {90000, 3}};
  Configure configure;
  configure.Reset();
  // Indexed by the number of stars, with 0 coins for none.
  const int32_t bonus[] = {0, configure.bonus1Star, configure.bonus2Star, configure.bonus3Star};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    int32_t stars = StarsForScore(c.score, 1000, 2000, 3000);
    EXPECT_EQ(stars, c.stars);
    EXPECT_EQ(StarBonus(stars, configure), bonus[c.stars]);
  }
}

TEST(StarsTest, TheBarRunsLinearlyBetweenTheStarAnchorsAndStopsAtTheThird) {
  // Each stretch is interpolated on its own: 2500 is halfway from 2000 to 3000, so 0.6 + 0.5 x 0.3
  // = 0.75.
  const StarAnchors anchors{1000, 2000, 3000, 0.3f, 0.6f, 0.9f};
  struct Case {
    int32_t score;
    float progress;
  } cases[] = {{0, 0}, {500, 0.15f}, {1000, 0.3f}, {1500, 0.45f}, {2500, 0.75f}, {3000, 0.9f}, {3500, 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_NEAR(ProgressForScore(c.score, anchors), c.progress, 1e-5f);
  }
  // Thresholds that do not rise count as reached with the one before; no division by zero.
  EXPECT_NEAR(ProgressForScore(10, {0, 0, 0, 0.3f, 0.6f, 0.9f}), 0.9f, 1e-5f);
  // 1000 reaches the first two thresholds together, so the bar goes straight to 0.6.
  EXPECT_NEAR(ProgressForScore(1000, {1000, 1000, 2000, 0.3f, 0.6f, 0.9f}), 0.6f, 1e-5f);
}

TEST(StarsTest, TheFillLeavesTheMarginAtBothEndsOfTheBar) {
  EXPECT_NEAR(FillForProgress(0, 0.05f), 0.05f, 1e-6f);
  EXPECT_NEAR(FillForProgress(0.5f, 0.05f), 0.5f, 1e-6f);
  EXPECT_NEAR(FillForProgress(1, 0.05f), 0.95f, 1e-6f);
  // The limit applies to the result, not to the progress: 3 gives 0.05 + 0.9 x 3 = 2.75, cut to 1,
  // while cutting the progress first would give 0.95.
  EXPECT_EQ(FillForProgress(3, 0.05f), 1);
  EXPECT_EQ(FillForProgress(-3, 0.05f), 0);
}

}  // namespace
}  // namespace game
