#pragma once

#include <SDL.h>

#include "engine/math.h"

namespace engine {
class Camera;
}

namespace frontend::sdl {

// From the engine's spaces to the render target's pixels (origin top left, y down), for a
// target of Screen::width() x Screen::height() pixels.

// Pixels per world unit: the camera shows 2 orthographicSize units from bottom to top.
float PixelsPerWorldUnit(const engine::Camera& camera);
SDL_FPoint WorldToPixel(const engine::Camera& camera, engine::Vector3 world);
// A rectangle of world units centred on `center`.
SDL_FRect WorldRectToPixels(const engine::Camera& camera, engine::Vector3 center, engine::Vector2 size);

// Canvas units: the 540 x 960 reference canvas, origin at the centre, y up, scaled to fit.
SDL_FPoint CanvasToPixel(engine::Vector2 canvas);
SDL_FRect CanvasRectToPixels(const engine::Rect& rect);

}  // namespace frontend::sdl
