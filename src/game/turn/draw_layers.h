#pragma once

namespace game {

// The drawing layer "On Top UI": flying copies and the stars of the finishing play, drawn above
// every board layer.
inline constexpr int kOnTopUiSortingLayer = 10;

}  // namespace game
