#pragma once

// Lays text out the way the screen shows it: each character in a face that has it (the main
// face, else Noto Sans Arabic or Noto Sans CJK), lines broken at spaces and between CJK
// characters to a width, and each line's pieces put in visual order so that right-to-left
// text (Arabic, with its digits left to right inside it) reads correctly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/sdl/font_cache.h"

struct SDL_Surface;

namespace frontend::sdl {

enum class TextAlign;

// A piece of one line in one face and one direction; x from the line's left.
struct TextRun {
  std::string text;                  // in logical order
  std::optional<FallbackFace> face;  // none: the main face
  bool rightToLeft = false;
  const char* script = "Latn";  // ISO 15924, for the shaping
  int x = 0, width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // in visual order, left to right
  int width = 0, height = 0, ascent = 0, y = 0;
  int nominalHeight = 0;  // the main face's line spacing
  int overreach = 0;      // how far another face reaches above or below the main face's line
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0, height = 0;
  // The lines at the main face's line spacing: what the text takes in its box. The Arabic and CJK
  // faces reach higher and lower than the main face; the surface holds that, the box need not.
  int nominalHeight = 0;
  std::vector<uint32_t> missingGlyphs;  // characters no face has
};

// The layout of `text` at a font step, wrapped at `wrapPixels` (0: only at line feeds). A word
// longer than the width keeps its own line.
TextLayout LayOutText(FontCache& fonts, std::string_view text, bool bold, int sizeStep, int wrapPixels);

// Draws the layout's runs on a new transparent surface of the layout's size plus `inset` on every
// side, each run at its place plus `offset`, in `color`, with fonts of that outline width (the
// outline's surfaces are that much larger). Null when nothing can be drawn.
SDL_Surface* RenderLayout(FontCache& fonts, const TextLayout& layout, bool bold, int sizeStep,
                          int outlinePixels, uint32_t rgba, int inset, int offset, TextAlign align);
// The same drawn onto an existing surface, blended.
void BlendLayout(SDL_Surface* target, FontCache& fonts, const TextLayout& layout, bool bold, int sizeStep,
                 int outlinePixels, uint32_t rgba, int offset, TextAlign align);

}  // namespace frontend::sdl
