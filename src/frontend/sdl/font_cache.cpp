/*
 * Opens fonts on demand and keeps each one, by face, size and outline, until the cache is
 * destroyed. The main faces are located once, in the constructor; a fallback's file is looked up
 * at the first request for its face and weight. Failures are stored as null beside the open fonts,
 * so a repeated request neither touches the disk nor logs again.
 */
#include "frontend/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug.h"

namespace frontend::sdl {

FontCache::FontCache(const std::filesystem::path& preferredFolder)
    : preferredFolder_(preferredFolder), files_(FindFontFiles(preferredFolder)) {}

// Closes every font handed out, so the cache must go before TTF_Quit and its pointers must not
// outlive it.
FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  for (auto& [key, font] : fallbacks_) {
    if (font) TTF_CloseFont(font);
  }
}

TTF_Font* FontCache::Open(const std::filesystem::path& path, int index, int stepPixels, int outlinePixels) {
  TTF_Font* font = TTF_OpenFontIndex(path.string().c_str(), stepPixels, index);
  if (!font) {
    engine::Debug::LogError("Could not open the font " + path.string() + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
  return font;
}

TTF_Font* FontCache::Get(FallbackFace face, bool bold, int stepPixels, int outlinePixels) {
  auto key = std::make_tuple(face, bold, stepPixels, outlinePixels);
  if (auto it = fallbacks_.find(key); it != fallbacks_.end()) return it->second;
  auto fileKey = std::make_pair(face, bold);
  auto file = fallbackFiles_.find(fileKey);
  // Files are remembered by face and weight alone, so a missing face is logged once and not again
  // for each size.
  if (file == fallbackFiles_.end()) {
    file = fallbackFiles_.emplace(fileKey, FindFallbackFace(face, bold, preferredFolder_)).first;
    if (!file->second)
      engine::Debug::LogError(std::string("A Noto Sans face for ") +
                              (face == FallbackFace::Arabic ? "Arabic" : "Japanese, Korean and Chinese") +
                              " text was not found (install fonts-noto-core and fonts-noto-cjk); those "
                              "letters are not drawn");
  }
  TTF_Font* font =
      file->second ? Open(file->second->path, file->second->index, stepPixels, outlinePixels) : nullptr;
  fallbacks_[key] = font;
  return font;
}

// Clamps to 4 to 400 px, then rounds to whole pixels up to 24 and to powers of 1.06 above. For 50
// px the exponent 12.6 rounds to 13, and 24 * 1.06^13 gives 51.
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
  // A stored null is a hit too: a font that failed to open is not tried again.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto& path = bold ? files_->bold : files_->regular;
  TTF_Font* font = Open(path, 0, stepPixels, outlinePixels);
  fonts_[key] = font;
  return font;
}

}  // namespace frontend::sdl
