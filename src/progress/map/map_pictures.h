/*
 * Resource paths, without file extensions, for the pictures that the map and its popups show.
 */
#pragma once

// The map's pictures (drawn by scripts/art/make_map.py).

namespace progress::map_pictures {

inline constexpr const char* kLevelOpened = "Pictures/Map/LevelOpened";
inline constexpr const char* kLevelCurrent = "Pictures/Map/LevelCurrent";
inline constexpr const char* kLevelLocked = "Pictures/Map/LevelLocked";
inline constexpr const char* kRoadDot = "Pictures/Map/RoadDot";
inline constexpr const char* kMarker = "Pictures/Map/Marker";
inline constexpr const char* kHeart = "Pictures/Map/Heart";
inline constexpr const char* kPlus = "Pictures/Map/Plus";
inline constexpr const char* kGift = "Pictures/Map/Gift";
inline constexpr const char* kWheel = "Pictures/Map/Wheel";
inline constexpr const char* kPackage = "Pictures/Map/Package";
inline constexpr const char* kSettings = "Pictures/Map/Settings";
inline constexpr const char* kMyLevel = "Pictures/Map/MyLevel";
inline constexpr const char* kLock = "Pictures/Map/Lock";
// The stars and the coin come from the UI and Boosters folders instead of Map, so moving the Map
// folder doesn't touch them.
inline constexpr const char* kStarGold = "Pictures/UI/StarGold";
// The level popup lays a gold star of equal size exactly over this one.
inline constexpr const char* kStarGrey = "Pictures/UI/StarGrey";
inline constexpr const char* kCoin = "Pictures/Boosters/Coin";

}  // namespace progress::map_pictures
