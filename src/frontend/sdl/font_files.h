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

// The faces a character falls back to when the main face lacks it: Noto Sans Arabic, and Noto
// Sans CJK in its Japanese, Korean and simplified Chinese forms (one collection file).
enum class FallbackFace { Arabic, Japanese, Korean, Chinese };
struct FaceFile {
  std::filesystem::path path;
  int index = 0;  // the face's number inside a collection
};
// Looked for in the same folders, then in Debian's Noto folders.
std::optional<FaceFile> FindFallbackFace(FallbackFace face, bool bold,
                                         const std::filesystem::path& preferredFolder = {});

}  // namespace frontend::sdl
