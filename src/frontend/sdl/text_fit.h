#pragma once

// How an interface text is set on screen: the rendering key the drawing uses, and whether the
// laid-out words fit the text's rectangle.

#include <SDL_rect.h>

#include <functional>
#include <optional>
#include <utility>

#include "frontend/sdl/text_cache.h"

namespace engine {
class Text;
}

namespace frontend::sdl {

// The size of a key's laid-out words, pixels at its opened size.
using MeasureText = std::function<std::pair<int, int>(const TextCache::Key&)>;

// Words longer in one language than in another are set smaller until they fit their box, down to
// this share of the designed size; below it the text is too long for its box.
inline constexpr float kSmallestFit = 0.72f;

// The key a text is rendered with inside `rect` (pixels): at its designed size, or smaller when
// its words do not fit; `stretch` is the factor from the opened font size to the drawn one and
// `scale` the share of the designed size. None when it is too small to draw.
std::optional<TextCache::Key> TextKeyOf(const engine::Text& text, const SDL_FRect& rect,
                                        const MeasureText& measure, float& stretch, float& scale);

struct TextFit {
  float boxWidth = 0, boxHeight = 0;  // the text's rectangle, pixels
  float width = 0, height = 0;        // the laid-out words at their drawn size, pixels
  float scale = 1;                    // the drawn size as a share of the designed one
  size_t missingGlyphs = 0;
  bool Fits() const { return width <= boxWidth + 1 && height <= boxHeight + 1 && missingGlyphs == 0; }
};
// The fit of a text as the screen shows it now; none for a text that draws nothing.
std::optional<TextFit> FitOf(FontCache& fonts, const engine::Text& text);

}  // namespace frontend::sdl
