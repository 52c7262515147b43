#pragma once

// What a won level earns and how it is stored in the player's progress.

#include <cstdint>

namespace progress {
class GameData;
}

namespace game {

class Configure;

// 0 stars below the first threshold, 1 below the second, 2 below the third, 3 from it on.
int32_t StarsForScore(int32_t score, int32_t score1Star, int32_t score2Star, int32_t score3Star);
// The coins for 1, 2 or 3 stars; none for 0.
int32_t StarBonus(int32_t stars, const Configure& configure);

// The progress store of the run: the one that exists, or a new one on its own object, kept
// across scenes, which loads the progress file of the data folder (without one, it starts with
// a new player's stock).
progress::GameData& TheGameData();

// Stores a won level with one write of the progress file, so that a kill can never keep only a
// part of it: the best score and stars, the next level opened when this one was the highest
// opened (below the last level), and the star bonus added to the coins.
void RecordWonLevel(progress::GameData& data, int32_t level, int32_t score, int32_t stars,
                    const Configure& configure);

}  // namespace game
