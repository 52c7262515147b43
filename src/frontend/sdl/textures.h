#pragma once

#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace frontend::sdl {

// Rasterises SVG text at the size its root element asks for into a blended texture; null
// (with SDL's error set) when the text does not parse.
SDL_Texture* TextureFromSvg(SDL_Renderer* renderer, std::string_view svg);

// Textures made from a picture without a single see-through pixel are marked, so drawing
// them untinted can skip blending (full-screen backgrounds, mostly).
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
bool IsOpaque(SDL_Texture* texture);

}  // namespace frontend::sdl
