#include "frontend/sdl/font_files.h"

#include <cstdlib>
#include <vector>

#include "engine/resources.h"

namespace frontend::sdl {

namespace {
constexpr const char* kRegular = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

std::optional<FontFiles> FacesIn(const std::filesystem::path& folder) {
  std::error_code error;
  FontFiles files{folder / kRegular, folder / kBold};
  if (std::filesystem::is_regular_file(files.regular, error) &&
      std::filesystem::is_regular_file(files.bold, error))
    return files;
  return std::nullopt;
}
}  // namespace

std::optional<FontFiles> FindFontFiles(const std::filesystem::path& preferredFolder) {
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
  for (const auto& folder : folders) {
    if (auto files = FacesIn(folder)) return files;
  }
  return std::nullopt;
}

}  // namespace frontend::sdl
