#pragma once

// The star bar's arithmetic: where a score puts the bar, and how much of the bar picture that
// fills.

#include <cstdint>

namespace game {

struct StarAnchors {
  int32_t star1 = 0, star2 = 0, star3 = 0;            // score thresholds
  float progress1 = 0, progress2 = 0, progress3 = 0;  // bar positions of the three stars
};

// The bar position (0 ... progress3) of a score: linear from 0 to the first star, between each
// two stars, and held at the third star's position from its score on. A threshold no higher
// than the one before it counts as reached as soon as that one is.
float ProgressForScore(int32_t score, const StarAnchors& anchors);

// The filled share of the bar picture: the empty margin `offset` at each end, the position
// spread over the rest, clamped to [0, 1].
float FillForProgress(float progress, float offset);

}  // namespace game
