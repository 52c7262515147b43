#pragma once

#include "engine/render.h"

namespace game {

// The drawing layer "On Top UI": flying copies and the stars of the finishing play, drawn above
// every board layer and the interface.
inline constexpr int kOnTopUiSortingLayer = engine::SpriteRenderer::kOverInterfaceLayer;

}  // namespace game
