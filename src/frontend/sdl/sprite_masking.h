#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math.h"

namespace engine {
class Camera;
}

namespace frontend::sdl {

// Sprite mask rectangles (world units) as whole-pixel rectangles of the target. Edges are
// rounded to the nearest pixel, so masks that touch in the world share their pixel edge and a
// sprite across both is drawn exactly once at every pixel. Empty rectangles are dropped.
std::vector<SDL_Rect> MaskRectsInPixels(const engine::Camera& camera, const std::vector<engine::Rect>& masks);

// The part of `mask` that `bounds` covers; false when they do not meet.
bool ClipToMask(const SDL_FRect& bounds, const SDL_Rect& mask, SDL_Rect& clip);

}  // namespace frontend::sdl
