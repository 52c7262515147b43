/*
 * Turns a score into a bar position by straight lines between the star anchors, then turns that
 * position into a fill share. Both steps are pure functions without state.
 */
#include "game/ui/star_progress.h"

#include <algorithm>

namespace game {

namespace {

// The position between two anchors for a score between their thresholds.
float Between(int32_t score, int32_t fromScore, int32_t toScore, float fromProgress, float toProgress) {
  // Also prevents a division by zero when two thresholds are equal.
  if (toScore <= fromScore) return toProgress;
  float share = static_cast<float>(score - fromScore) / static_cast<float>(toScore - fromScore);
  return fromProgress + share * (toProgress - fromProgress);
}

}  // namespace

float ProgressForScore(int32_t score, const StarAnchors& a) {
  if (score < a.star1) return Between(std::max(score, 0), 0, a.star1, 0, a.progress1);
  // With thresholds 100 and 300 at positions 0.3 and 0.6, a score of 200 is halfway and gives
  // 0.45.
  if (score < a.star2) return Between(score, a.star1, a.star2, a.progress1, a.progress2);
  if (score < a.star3) return Between(score, a.star2, a.star3, a.progress2, a.progress3);
  return a.progress3;
}

float FillForProgress(float progress, float offset) {
  // An offset of 0.1 leaves 0.8 of the picture, so position 0.25 fills 0.1 + 0.8 * 0.25 = 0.3.
  return std::clamp(offset + (1 - 2 * offset) * progress, 0.0f, 1.0f);
}

}  // namespace game
