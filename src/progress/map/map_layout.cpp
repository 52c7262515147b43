#include "progress/map/map_layout.h"

#include <array>
#include <cmath>
#include <numbers>

namespace progress::map_layout {

namespace {

// The lands the road climbs through, a few tiles each, with a tile that blends each into the next.
constexpr std::array<const char*, kTileCount> kTiles = {
    "Meadow", "Meadow", "Meadow",       "MeadowToCaramel", "Caramel", "Caramel", "CaramelToBerry",
    "Berry",  "Berry",  "BerryToFrost", "Frost",           "Frost",   "Frost"};

}  // namespace

engine::Vector2 LevelPosition(int32_t level) {
  auto k = static_cast<float>(level - 1);
  return {kSwing * std::sin(k * std::numbers::pi_v<float> / 4), kFirstLevelY + k * kLevelStep};
}

engine::Vector2 RoadPoint(int32_t level, float t) {
  // The road bends with the same wave as the buttons, so it passes through each of them.
  auto k = static_cast<float>(level - 1) + t;
  return {kSwing * std::sin(k * std::numbers::pi_v<float> / 4), kFirstLevelY + k * kLevelStep};
}

std::string BackgroundPicture(int index) {
  if (index < 0 || index >= kTileCount) return "";
  return std::string("Pictures/Map/") + kTiles[static_cast<size_t>(index)];
}

float TileCentreY(int index) {
  return kTileHeight * (static_cast<float>(index) + 0.5f);
}

}  // namespace progress::map_layout
