/*
 * Builds small SVG shapes in memory, turns each into a texture on first use and keeps it until the
 * cache is destroyed. They are white because a tint multiplies the texture's colour, and white
 * yields the tint itself. Failed attempts are remembered as null and not repeated.
 */
#include "frontend/sdl/shape_cache.h"

#include <SDL.h>

#include <fmt/format.h>

#include "frontend/sdl/textures.h"

namespace frontend::sdl {

ShapeCache::~ShapeCache() {
  for (auto& [radius, texture] : discs_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  if (softDot_) SDL_DestroyTexture(softDot_);
}

SDL_Texture* ShapeCache::Disc(int radius) {
  if (radius < 1) return nullptr;
  if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
  // Radius 8 makes a 16 by 16 picture with its circle centred at 8, 8, so each quarter fits one
  // corner.
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
                  R"(<circle cx="{1}" cy="{1}" r="{1}" fill="#ffffff"/></svg>)",
                  2 * radius, radius);
  SDL_Texture* texture = TextureFromSvg(renderer_, svg);
  discs_[radius] = texture;
  return texture;
}

SDL_Texture* ShapeCache::SoftDot() {
  if (softDotTried_) return softDot_;
  // A null softDot_ could mean untried or failed; this flag tells them apart.
  softDotTried_ = true;
  softDot_ = TextureFromSvg(
      renderer_,
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg"
      R"svg(<defs><radialGradient id="g" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">)svg"
      R"svg(<stop offset="0" stop-color="#fff" stop-opacity="1"/>)svg"
      R"svg(<stop offset="0.55" stop-color="#fff" stop-opacity="0.9"/>)svg"
      R"svg(<stop offset="1" stop-color="#fff" stop-opacity="0"/>)svg"
      R"svg(</radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg");
  return softDot_;
}

}  // namespace frontend::sdl
