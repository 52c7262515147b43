#pragma once

#include <filesystem>

#include "frontend/sdl/font_cache.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/text_cache.h"

namespace frontend::sdl {

// Draws the current world onto an SDL renderer whose target is Screen::width() x
// Screen::height() pixels: the main camera's background, the sprites and world effects
// through that camera (masked sprites only inside the active sprite masks), then the
// canvases with their images, texts and effects.
//
// Effects under a canvas take `size` in hundreds of canvas units (about one world unit of
// the default camera); elsewhere `size` is world units.
class WorldRenderer {
 public:
  explicit WorldRenderer(SDL_Renderer* renderer, const std::filesystem::path& fontFolder = {});

  void Draw();

 private:
  Painter painter_;
  PictureCache pictures_;
  FontCache fonts_;
  TextCache texts_;
};

}  // namespace frontend::sdl
