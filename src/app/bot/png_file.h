#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// An RGB picture in memory, row by row from the top.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 3
};

// Encodes the picture as a PNG (8-bit RGB, stored deflate blocks: no compression library
// needed, and a chart of flat colours stays small enough).
std::vector<uint8_t> EncodePng(const RgbPicture& picture);
// Writes it to `file`; an error message on failure.
std::optional<std::string> WritePng(const std::filesystem::path& file, const RgbPicture& picture);

}  // namespace app
