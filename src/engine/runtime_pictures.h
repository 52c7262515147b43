#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pictures that arrive while the game runs (a downloaded profile picture) rather than from the
// resources folder. The engine knows no picture format: the front end that draws installs a
// decoder, and a picture is shown by the name RegisterRuntimePicture gives it, like a resource.
struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size of a whole, readable picture file (PNG, JPEG) held in memory; nothing when the
// bytes are not one (cut short, another kind of file).
using PictureDecoder = std::function<std::optional<PictureSize>(std::string_view bytes)>;

void SetPictureDecoder(PictureDecoder decoder);
// Nothing also when no decoder is installed: then no picture counts as readable.
std::optional<PictureSize> DecodePicture(std::string_view bytes);

// Keeps `bytes` and answers a new picture name ("Runtime/<stem>/<n>") under which drawing
// finds them. Each call gives a fresh name, so a changed picture is never drawn from an old
// texture. The previous pictures of the same stem are forgotten.
std::string RegisterRuntimePicture(std::string_view stem, std::string bytes);
// The bytes of a name RegisterRuntimePicture gave, or null.
const std::string* RuntimePictureBytes(std::string_view name);
bool IsRuntimePictureName(std::string_view name);

}  // namespace engine
