#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace frontend::sdl {

// Draws the current world at width x height pixels with no display (SDL's offscreen video
// driver and the software renderer), blacks out the screen's cut-outs and writes it as a PNG.
// An error message on failure.
std::optional<std::string> SaveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace frontend::sdl
