#pragma once

#include "frontend/sdl/draw_context.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace frontend::sdl {

// A sprite renderer through the camera: `size` world units times the transform's world
// scale, centred on its position, turned by its angle, tinted and flipped.
void DrawSprite(DrawContext& context, const engine::SpriteRenderer& sprite, const engine::Camera& camera);

}  // namespace frontend::sdl
