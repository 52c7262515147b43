/*
 * Converts world and canvas positions to target pixels by way of the engine's screen points, which
 * FlipY turns upside down. The height is read from engine::Screen on each call, so Screen must
 * already have the target's size.
 */
#include "frontend/sdl/screen_mapping.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"

namespace frontend::sdl {

namespace {
float Height() {
  return static_cast<float>(engine::Screen::height());
}

// Screen points have their origin at the bottom left; the target's is at the top left.
SDL_FPoint FlipY(engine::Vector3 screen) {
  return {screen.x, Height() - screen.y};
}
}  // namespace

float PixelsPerWorldUnit(const engine::Camera& camera) {
  // A height of 960 with orthographicSize 5 gives 96 pixels per unit; a size of zero or less gives
  // 0 and avoids the division.
  return camera.orthographicSize > 0 ? Height() / (2 * camera.orthographicSize) : 0;
}

SDL_FPoint WorldToPixel(const engine::Camera& camera, engine::Vector3 world) {
  return FlipY(camera.WorldToScreenPoint(world));
}

SDL_FRect WorldRectToPixels(const engine::Camera& camera, engine::Vector3 center, engine::Vector2 size) {
  SDL_FPoint middle = WorldToPixel(camera, center);
  float scale = PixelsPerWorldUnit(camera);
  float w = std::abs(size.x) * scale, h = std::abs(size.y) * scale;
  return {middle.x - w / 2, middle.y - h / 2, w, h};
}

SDL_FPoint CanvasToPixel(engine::Vector2 canvas) {
  return FlipY(engine::CanvasToScreen(canvas));
}

SDL_FRect CanvasRectToPixels(const engine::Rect& rect) {
  // Sorting the edges first lets a rectangle with negative width or height cover the same area as
  // its positive twin.
  float left = std::min(rect.x, rect.x + rect.width), right = std::max(rect.x, rect.x + rect.width);
  float bottom = std::min(rect.y, rect.y + rect.height), top = std::max(rect.y, rect.y + rect.height);
  SDL_FPoint topLeft = CanvasToPixel({left, top});
  SDL_FPoint bottomRight = CanvasToPixel({right, bottom});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace frontend::sdl
