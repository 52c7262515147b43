#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "frontend/sdl/shape_cache.h"

namespace frontend::sdl {

// Drawing primitives on an SDL renderer, in its pixels (origin top left, y down).
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), shapes_(renderer) {}

  SDL_Renderer* renderer() const { return renderer_; }
  void Clear(engine::Color color);
  void FillRect(const SDL_FRect& rect, engine::Color color);
  // Corners rounded by `radius` pixels; snapped to whole pixels so the pieces never overlap.
  void FillRoundedRect(const SDL_FRect& rect, float radius, engine::Color color);
  // `angle` in degrees clockwise on screen, about the rectangle's centre.
  void DrawTexture(SDL_Texture* texture, const SDL_FRect& rect, engine::Color tint, double angle = 0,
                   SDL_RendererFlip flip = SDL_FLIP_NONE);
  // The part of `rect` swept clockwise from its bottom by `amount` of a full turn, showing
  // `texture` (or plain `tint` when null).
  void DrawRadialFill(SDL_Texture* texture, const SDL_FRect& rect, float amount, engine::Color tint);
  // What stands in for a picture that could not be loaded: a magenta box with a cross.
  void DrawPlaceholder(const SDL_FRect& rect, float alpha);
  // A soft round dot of `radius` pixels.
  void DrawDot(SDL_FPoint center, float radius, engine::Color color);
  // Limits drawing to `rect` (null: the whole target), widened to whole pixels.
  void SetClip(const SDL_FRect* rect);
  // Limits drawing to exactly these pixels.
  void SetClip(const SDL_Rect& pixels);

 private:
  SDL_Renderer* renderer_;
  ShapeCache shapes_;
};

// Float colour channels to bytes.
SDL_Color ToSdlColor(engine::Color color);

}  // namespace frontend::sdl
