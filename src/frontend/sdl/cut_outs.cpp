/*
 * Paints the screen outside the engine's safe area opaque black, one strip per edge, skipping
 * strips without area.
 */
#include "frontend/sdl/cut_outs.h"

#include <SDL.h>

#include "engine/camera.h"

namespace frontend::sdl {

void DrawCutOuts(SDL_Renderer* renderer) {
  engine::Rect safe = engine::Screen::safeArea();
  auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // The safe area's y counts up from the bottom, so height 1000, y 50 and safe height 900 leave a
  // top strip of 50.
  float top = h - (safe.y + safe.height);
  // Target pixels have their origin at the top left.
  const SDL_FRect strips[] = {{0, 0, w, top},
                              {0, h - safe.y, w, safe.y},
                              {0, 0, safe.x, h},
                              {safe.x + safe.width, 0, w - safe.x - safe.width, h}};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_FRect& strip : strips) {
    if (strip.w > 0 && strip.h > 0) SDL_RenderFillRectF(renderer, &strip);
  }
}

}  // namespace frontend::sdl
