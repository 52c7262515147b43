/*
 * Finds font files on disk by trying a list of folders in order; the first folder that fits wins.
 * The main faces are accepted only as a pair from one folder, while a fallback needs just its own
 * file. Nothing is remembered between calls, so each one builds the list and asks the file system
 * again.
 */
#include "frontend/sdl/font_files.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace frontend::sdl {

namespace {
constexpr const char* kRegular = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

std::optional<FontFiles> FacesIn(const std::filesystem::path& folder) {
  // With an error code, a folder that is absent or unreadable counts as lacking the file instead
  // of throwing.
  std::error_code error;
  FontFiles files{folder / kRegular, folder / kBold};
  if (std::filesystem::is_regular_file(files.regular, error) &&
      std::filesystem::is_regular_file(files.bold, error))
    return files;
  return std::nullopt;
}
// The order is the precedence: the caller's folder, the environment's, the game's own, then the
// system's. An empty path or variable adds no entry.
std::vector<std::filesystem::path> SearchFolders(const std::filesystem::path& preferredFolder) {
  std::vector<std::filesystem::path> folders;
  if (!preferredFolder.empty()) folders.push_back(preferredFolder);
  if (const char* fromEnvironment = std::getenv("CRUMBLIX_FONTS_DIR"); fromEnvironment && *fromEnvironment)
    folders.emplace_back(fromEnvironment);
  folders.push_back(engine::Resources::root() / "Fonts");
  for (const char* system :
       {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts", "/System/Library/Fonts/Supplemental",
        "/Library/Fonts"}) {
    folders.emplace_back(system);
  }
  return folders;
}
}  // namespace

std::optional<FontFiles> FindFontFiles(const std::filesystem::path& preferredFolder) {
  for (const auto& folder : SearchFolders(preferredFolder)) {
    if (auto files = FacesIn(folder)) return files;
  }
  return std::nullopt;
}

std::optional<FaceFile> FindFallbackFace(FallbackFace face, bool bold,
                                         const std::filesystem::path& preferredFolder) {
  // The order of the faces inside Noto Sans CJK's collection.
  int index = face == FallbackFace::Japanese ? 0 : face == FallbackFace::Korean ? 1 : 2;
  std::string file = face == FallbackFace::Arabic
                         ? (bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf")
                         : (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
  // The Arabic faces are separate files, not a collection, so the 2 left by the choice above is
  // replaced by 0.
  if (face == FallbackFace::Arabic) index = 0;
  // The Noto folders go last, so a copy in an earlier folder wins over the system's.
  std::vector<std::filesystem::path> folders = SearchFolders(preferredFolder);
  for (const char* noto :
       {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto",
        "/usr/share/fonts/google-noto", "/usr/share/fonts/google-noto-cjk"})
    folders.emplace_back(noto);
  std::error_code error;
  for (const auto& folder : folders) {
    // Only the asked weight is looked for; a missing bold file is not replaced by the regular one.
    if (std::filesystem::is_regular_file(folder / file, error)) return FaceFile{folder / file, index};
  }
  return std::nullopt;
}

}  // namespace frontend::sdl
