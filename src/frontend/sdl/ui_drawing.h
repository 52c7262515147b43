#pragma once

#include "frontend/sdl/draw_context.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace frontend::sdl {

// An interface image on its canvas rectangle: its picture, or a plain (rounded) rectangle
// of its colour, cut to its fill amount.
void DrawImage(DrawContext& context, const engine::Image& image);

// Interface text: fontSize canvas units high, wrapped to its rectangle's width, aligned
// across it and centred down it, with an outline when the outline colour is not clear.
void DrawText(DrawContext& context, const engine::Text& text);

}  // namespace frontend::sdl
