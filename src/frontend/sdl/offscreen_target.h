#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace frontend::sdl {

class WorldRenderer;

// A memory surface with the software renderer on it: draws the world with no display.
// Needs a started SdlSession; sets the engine's Screen to its size while it draws.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height, const std::filesystem::path& fontFolder = {});
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the current world.
  void Draw();
  // Blacks out what the screen's cut-outs hide (the engine's safe-area insets), as a device
  // with a notch and system bars would show the picture.
  void DrawCutOuts();
  // The colour at a pixel, counted from the top left; alpha included.
  engine::Color PixelAt(int x, int y) const;
  // Writes what was drawn as a PNG; an error message on failure.
  std::optional<std::string> SavePng(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WorldRenderer> world_;
};

}  // namespace frontend::sdl
