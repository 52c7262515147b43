/*
 * Draws the world into a surface in memory with SDL's software renderer, so that pixels can be
 * read and pictures saved without a window. The constructor builds surface, renderer and world
 * renderer in turn and stops at the first failure, leaving its text in error_. DrawCutOuts paints
 * over the picture, so it belongs after Draw.
 */
#include "frontend/sdl/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/camera.h"
#include "frontend/sdl/cut_outs.h"
#include "frontend/sdl/world_renderer.h"

namespace frontend::sdl {

OffscreenTarget::OffscreenTarget(int width, int height, const std::filesystem::path& fontFolder)
    : width_(width), height_(height) {
  // RGBA32 is four bytes in the order R, G, B, A on any machine; PixelAt counts on that size.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    error_ = std::string("could not make a ") + std::to_string(width) + "x" + std::to_string(height) +
             " surface: " + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("could not start the software renderer: ") + SDL_GetError();
    return;
  }
  world_ = std::make_unique<WorldRenderer>(renderer_, fontFolder);
}

OffscreenTarget::~OffscreenTarget() {
  world_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw() {
  if (!ok()) return;
  // The screen size is shared by the whole engine, so it is set before each draw.
  engine::Screen::SetSize(width_, height_);
  world_->Draw();
  // SDL may queue drawing commands; presenting carries them out, so the surface holds the finished
  // picture.
  SDL_RenderPresent(renderer_);
}

void OffscreenTarget::DrawCutOuts() {
  if (!ok()) return;
  sdl::DrawCutOuts(renderer_);
  SDL_RenderPresent(renderer_);
}

engine::Color OffscreenTarget::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::clear();
  Uint32 pixel = 0;
  // Rows are pitch bytes apart, which may be more than width * 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, sizeof(pixel));
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

std::optional<std::string> OffscreenTarget::SavePng(const std::filesystem::path& file) const {
  if (!ok()) return error_;
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0)
    return "could not write " + file.string() + ": " + IMG_GetError();
  return std::nullopt;
}

}  // namespace frontend::sdl
