#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A decoded PNG, so whole-program tests can look at what a binary drew. Reads the 8-bit
// RGB and RGBA images the game writes; anything else is reported as an error.
struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top

  struct Pixel {
    uint8_t r, g, b, a;
  };
  Pixel At(int x, int y) const;
};

std::optional<PngImage> ReadPng(const std::filesystem::path& file, std::string* error);

}  // namespace e2e
