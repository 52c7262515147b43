#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frontend::sdl {

// The drawing size an SVG declares on its root element: the viewBox, else width and height.
struct SvgSize {
  float width = 0;
  float height = 0;
};
std::optional<SvgSize> ReadSvgSize(std::string_view svg);

// The same SVG asking to be rasterised at width x height pixels: the root element's width and
// height are replaced and a viewBox keeps the drawing's own coordinates. Nothing when the
// text has no root <svg> element or no size to scale from.
std::optional<std::string> SvgWithPixelSize(std::string_view svg, int width, int height);

}  // namespace frontend::sdl
