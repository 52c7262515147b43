#pragma once

#include <cstdint>
#include <string_view>

#include "app/bot/png_file.h"

namespace app {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// A small drawer for charts: filled rectangles, lines and text in a built-in 5 x 7 pixel font
// (capitals, digits and a few signs), each font pixel drawn `scale` pixels wide.
class ChartRaster {
 public:
  ChartRaster(int width, int height, Rgb background);
  void Fill(int x, int y, int width, int height, Rgb colour);
  void Line(int x0, int y0, int x1, int y1, Rgb colour, int thickness = 1);
  // Text with its top-left corner at (x, y); lower-case letters are drawn as capitals.
  void Text(int x, int y, std::string_view text, Rgb colour, int scale = 2);
  static int TextWidth(std::string_view text, int scale = 2);
  const RgbPicture& picture() const { return picture_; }

 private:
  void Put(int x, int y, Rgb colour);
  RgbPicture picture_;
};

}  // namespace app
