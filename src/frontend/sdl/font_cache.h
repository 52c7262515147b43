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

 private:
  std::optional<FontFiles> files_;
  bool reportedMissing_ = false;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
};

}  // namespace frontend::sdl
