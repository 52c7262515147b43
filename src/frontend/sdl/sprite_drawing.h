#pragma once

#include <SDL.h>

#include <span>

#include "frontend/sdl/draw_context.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace frontend::sdl {

// A sprite renderer through the camera: `size` world units times the transform's world
// scale, centred on its position, turned by its angle, tinted and flipped.
//
// A sprite that is VisibleInsideMask shows only inside `masks` (target pixels, see
// MaskRectsInPixels): it is drawn once for each mask its bounds meet, clipped to that mask,
// and not at all when it meets none. The masks must not overlap, or the overlap draws twice.
void DrawSprite(DrawContext& context, const engine::SpriteRenderer& sprite, const engine::Camera& camera,
                std::span<const SDL_Rect> masks = {});

}  // namespace frontend::sdl
