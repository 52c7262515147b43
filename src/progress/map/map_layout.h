#pragma once

// Where things lie on the level map, in canvas units. The scrolled content's origin is the
// middle of its bottom edge, y up; level 1 lies near the bottom and level 100 near the top.

#include <cstdint>
#include <string>

#include "engine/math.h"

namespace progress::map_layout {

inline constexpr int32_t kLevelCount = 100;
inline constexpr float kTileHeight = 960;
inline constexpr int kTileCount = 13;
inline constexpr float kFirstLevelY = 260;
inline constexpr float kLevelStep = 118;
inline constexpr float kSwing = 150;  // how far the road winds to either side
inline constexpr float kButtonSize = 92;
inline constexpr float kCurrentButtonSize = 108;
inline constexpr int kRoadDotsBetweenLevels = 3;
// The marker stands this far above the current level's button and bobs this far.
inline constexpr float kMarkerRise = 104;
inline constexpr float kMarkerBob = 14;

// The centre of a level's button (1 ... kLevelCount) in the content.
engine::Vector2 LevelPosition(int32_t level);
// A point of the road from `level` to the next one, at `t` between 0 and 1.
engine::Vector2 RoadPoint(int32_t level, float t);
// The background picture of tile `index` (0 at the bottom), and the centre of that tile.
std::string BackgroundPicture(int index);
float TileCentreY(int index);

}  // namespace progress::map_layout
