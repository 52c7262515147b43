#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "frontend/sdl/font_files.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend::sdl {

// Open fonts by face, pixel size and outline width. Sizes are rounded to a few steps so that
// animated text does not open a font every frame; callers scale the result to the exact size.
class FontCache {
 public:
  explicit FontCache(const std::filesystem::path& preferredFolder = {});
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The size a font of `pixels` is actually opened at.
  static int SizeStep(float pixels);
  // The font at SizeStep(pixels), or null when the faces are missing (logged once).
  TTF_Font* Get(bool bold, int stepPixels, int outlinePixels);
  // A fallback face at that size, or null when it is missing (logged once).
  TTF_Font* Get(FallbackFace face, bool bold, int stepPixels, int outlinePixels);

 private:
  TTF_Font* Open(const std::filesystem::path& path, int index, int stepPixels, int outlinePixels);

  std::filesystem::path preferredFolder_;
  std::optional<FontFiles> files_;
  bool reportedMissing_ = false;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
  // By face, bold, size and outline; a face found missing is kept as null.
  std::map<std::tuple<FallbackFace, bool, int, int>, TTF_Font*> fallbacks_;
  std::map<std::pair<FallbackFace, bool>, std::optional<FaceFile>> fallbackFiles_;
};

}  // namespace frontend::sdl
