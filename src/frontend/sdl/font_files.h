#pragma once

#include <filesystem>
#include <optional>

namespace frontend::sdl {

// The two faces the game writes with: DejaVu Sans and DejaVu Sans Bold.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

// Looks for the faces, first in `preferredFolder` (when given), then in the folder named by
// the CRUMBLIX_FONTS_DIR environment variable, the resources' Fonts folder, and the usual
// system font folders. A folder counts only when it holds both faces.
std::optional<FontFiles> FindFontFiles(const std::filesystem::path& preferredFolder = {});

}  // namespace frontend::sdl
