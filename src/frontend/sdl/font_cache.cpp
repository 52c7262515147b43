#include "frontend/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/debug.h"

namespace frontend::sdl {

FontCache::FontCache(const std::filesystem::path& preferredFolder) : files_(FindFontFiles(preferredFolder)) {}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

int FontCache::SizeStep(float pixels) {
  float clamped = std::clamp(pixels, 4.0f, 400.0f);
  if (clamped <= 24) return static_cast<int>(std::lround(clamped));
  // Above 24 px, steps of about 6 %: the scaling that remains is invisible.
  float step = std::pow(1.06f, std::round(std::log(clamped / 24.0f) / std::log(1.06f)));
  return static_cast<int>(std::lround(24.0f * step));
}

TTF_Font* FontCache::Get(bool bold, int stepPixels, int outlinePixels) {
  if (!files_) {
    if (!reportedMissing_) {
      engine::Debug::LogError(
          "The DejaVu Sans fonts were not found (install fonts-dejavu or set CRUMBLIX_FONTS_DIR); text is "
          "not drawn");
      reportedMissing_ = true;
    }
    return nullptr;
  }
  auto key = std::make_tuple(bold, stepPixels, outlinePixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto& path = bold ? files_->bold : files_->regular;
  TTF_Font* font = TTF_OpenFont(path.string().c_str(), stepPixels);
  if (!font) {
    engine::Debug::LogError("Could not open the font " + path.string() + ": " + TTF_GetError());
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
  }
  fonts_[key] = font;
  return font;
}

}  // namespace frontend::sdl
