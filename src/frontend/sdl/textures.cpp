/*
 * Turns SDL surfaces and SVG text into alpha-blended textures. SVG is first rasterised into a
 * temporary surface, so both kinds of input take the same path and get the same scan for
 * see-through pixels. The scan's result travels with the texture as its user data, where the
 * opacity query finds it.
 */
#include "frontend/sdl/textures.h"

#include <SDL.h>
#include <SDL_image.h>

namespace frontend::sdl {

namespace {
// Only the address matters: user data pointing here means the scan found the texture opaque.
int opaqueMark;

bool EveryPixelOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  // A surface that cannot be locked counts as see-through, which only costs the blending.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w && opaque; ++x) {
      Uint32 pixel = 0;
      SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * surface->format->BytesPerPixel,
                 surface->format->BytesPerPixel);
      // Opaque means every alpha bit is set, whatever the width of the format's alpha channel.
      opaque = (pixel & surface->format->Amask) == surface->format->Amask;
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}
}  // namespace

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (EveryPixelOpaque(surface)) SDL_SetTextureUserData(texture, &opaqueMark);
  return texture;
}

bool IsOpaque(SDL_Texture* texture) {
  return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* TextureFromSvg(SDL_Renderer* renderer, std::string_view svg) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return nullptr;
  SDL_Surface* surface = IMG_LoadSVG_RW(stream);
  SDL_RWclose(stream);
  if (!surface) return nullptr;
  SDL_Texture* texture = TextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace frontend::sdl
