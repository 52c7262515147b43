#pragma once

// Sizes and drawing orders of the board's scene objects, shared by the templates and the pieces
// that raise themselves while they swap.

namespace game::board_layers {

inline constexpr float kCellSize = 0.96f;
inline constexpr float kPieceSize = 0.9f;

// Sorting orders, back to front.
inline constexpr int kTileOrder = 0;
inline constexpr int kBorderOrder = 10;
inline constexpr int kWaffleOrder = 20;
inline constexpr int kBoxOrder = 25;
inline constexpr int kItemOrder = 30;
inline constexpr int kRaisedItemOrder = 31;  // the dragged piece slides over its partner
inline constexpr int kCageOrder = 40;
inline constexpr int kEffectOrder = 50;
// The sorting layer "Effect": a combined breaker grows above every board layer.
inline constexpr int kEffectLayer = 1;

}  // namespace game::board_layers
