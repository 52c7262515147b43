#pragma once

#include "frontend/sdl/painter.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/text_cache.h"

namespace frontend::sdl {

// What the drawing functions share for one render target.
struct DrawContext {
  Painter& painter;
  PictureCache& pictures;
  TextCache& texts;
};

}  // namespace frontend::sdl
