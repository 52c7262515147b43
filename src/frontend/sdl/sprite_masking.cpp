/*
 * Turns world-space mask rectangles into whole target pixels, then cuts a sprite's pixel bounds
 * down to the part that lies on one of them.
 */
#include "frontend/sdl/sprite_masking.h"

#include <algorithm>
#include <cmath>

#include "frontend/sdl/screen_mapping.h"

namespace frontend::sdl {

namespace {
int Round(float value) {
  return static_cast<int>(std::lround(value));
}
}  // namespace

std::vector<SDL_Rect> MaskRectsInPixels(const engine::Camera& camera,
                                        const std::vector<engine::Rect>& masks) {
  std::vector<SDL_Rect> rects;
  rects.reserve(masks.size());
  for (const engine::Rect& mask : masks) {
    engine::Vector3 centre{mask.x + mask.width / 2, mask.y + mask.height / 2, 0};
    SDL_FRect pixels = WorldRectToPixels(camera, centre, {mask.width, mask.height});
    // Both edges are rounded, not the size: masks spanning 0 to 10.4 and 10.4 to 20 become 0 to 10
    // and 10 to 20.
    int x0 = Round(pixels.x), y0 = Round(pixels.y);
    int x1 = Round(pixels.x + pixels.w), y1 = Round(pixels.y + pixels.h);
    if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return rects;
}

bool ClipToMask(const SDL_FRect& bounds, const SDL_Rect& mask, SDL_Rect& clip) {
  // Bounds widen to whole pixels, so partly covered ones stay: 2.3 to 5.1 becomes 2 to 6.
  int x0 = std::max(mask.x, static_cast<int>(std::floor(bounds.x)));
  int y0 = std::max(mask.y, static_cast<int>(std::floor(bounds.y)));
  int x1 = std::min(mask.x + mask.w, static_cast<int>(std::ceil(bounds.x + bounds.w)));
  int y1 = std::min(mask.y + mask.h, static_cast<int>(std::ceil(bounds.y + bounds.h)));
  if (x1 <= x0 || y1 <= y0) return false;
  clip = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace frontend::sdl
