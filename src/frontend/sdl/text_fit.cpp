/*
 * Picks the font size, wrap width and colours a text is rendered with, shrinking it in steps until
 * its words fit the rectangle. KeyAt builds the key for one size and TextKeyOf walks the sizes,
 * asking the given callback to measure each. FitOf runs the same search with its own callback and
 * reports the result. Measured sizes are in opened-font pixels and must be multiplied by `stretch`
 * before they are compared with the rectangle.
 */
#include "frontend/sdl/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "frontend/sdl/painter.h"
#include "frontend/sdl/screen_mapping.h"
#include "frontend/sdl/text_layout.h"

namespace frontend::sdl {

namespace {

TextAlign AlignOf(engine::TextAlignment alignment) {
  switch (alignment) {
    case engine::TextAlignment::Left:
      return TextAlign::Left;
    case engine::TextAlignment::Right:
      return TextAlign::Right;
    case engine::TextAlignment::Center:
      break;
  }
  return TextAlign::Center;
}

// Steps from the designed size down to kSmallestFit of it.
constexpr int kFitSteps = 5;

std::optional<TextCache::Key> KeyAt(const engine::Text& text, const SDL_FRect& rect, float pixels,
                                    float& stretch) {
  if (pixels < 2) return std::nullopt;
  int step = FontCache::SizeStep(pixels);
  // If 30 pixels are wanted and the font opens at 32, stretch is 0.9375.
  stretch = pixels / static_cast<float>(step);  // from the opened size to the wanted one

  TextCache::Key key;
  key.text = text.text;
  key.bold = text.bold;
  key.sizeStep = step;
  // The wrap width is in opened-font pixels: a 300 pixel box at stretch 0.9375 wraps at 320. A box
  // narrower than one font size is not wrapped.
  int wrap = static_cast<int>(std::floor(rect.w / stretch));
  key.wrapPixels = wrap >= step ? wrap : 0;
  key.align = AlignOf(text.alignment);
  if (text.outlineColor.a > 0) {
    // Seven percent of the size and at least one pixel: 32 gives 2, 10 gives 1. Plain text leaves
    // both colours at their defaults, so texts differing only in colour share a key.
    key.outlinePixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * 0.07f)));
    SDL_Color fill = ToSdlColor(text.color), outline = ToSdlColor(text.outlineColor);
    key.fill = {fill.r, fill.g, fill.b};
    key.outline = {outline.r, outline.g, outline.b, outline.a};
  }
  return key;
}

}  // namespace

std::optional<TextCache::Key> TextKeyOf(const engine::Text& text, const SDL_FRect& rect,
                                        const MeasureText& measure, float& stretch, float& scale) {
  float designed = text.fontSize * engine::Screen::CanvasScale() * std::abs(text.transform().lossyScale().y);
  std::optional<TextCache::Key> key;
  for (int step = 0; step <= kFitSteps; ++step) {
    // The six scales are 1, 0.944, 0.888, 0.832, 0.776 and 0.72.
    scale = 1 - (1 - kSmallestFit) * static_cast<float>(step) / kFitSteps;
    key = KeyAt(text, rect, designed * scale, stretch);
    // Without a callback the designed size is taken unchecked.
    if (!key || !measure) return key;
    auto [width, height] = measure(*key);
    if (static_cast<float>(width) * stretch <= rect.w + 1 &&
        static_cast<float>(height) * stretch <= rect.h + 1)
      return key;
  }
  // Nothing fitted, so the smallest key is returned even though it overflows.
  return key;
}

std::optional<TextFit> FitOf(FontCache& fonts, const engine::Text& text) {
  if (text.text.empty()) return std::nullopt;
  SDL_FRect rect = CanvasRectToPixels(text.CanvasRect());
  size_t missing = 0;
  MeasureText measure = [&fonts, &missing](const TextCache::Key& key) {
    TextLayout layout = LayOutText(fonts, key.text, key.bold, key.sizeStep, key.wrapPixels);
    // Overwritten by each measurement, so it ends up describing the chosen key.
    missing = layout.missingGlyphs.size();
    return std::make_pair(layout.width, layout.nominalHeight);
  };
  float stretch = 1, scale = 1;
  std::optional<TextCache::Key> key = TextKeyOf(text, rect, measure, stretch, scale);
  if (!key) return std::nullopt;
  auto [width, height] = measure(*key);
  return TextFit{rect.w, rect.h, static_cast<float>(width) * stretch, static_cast<float>(height) * stretch,
                 scale,  missing};
}

}  // namespace frontend::sdl
