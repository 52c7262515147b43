/*
 * Reads the window's size in pixels and in points, hands the pixel size and, on request, the
 * display's density to engine::Screen, and returns the ratio of the two sizes.
 */
#include "frontend/sdl/window_screen.h"

#include <SDL.h>

#include "engine/camera.h"

namespace frontend::sdl {

PointScale MeasureWindowScreen(SDL_Window* window, SDL_Renderer* renderer, bool displayDensity) {
  int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
  SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
  SDL_GetWindowSize(window, &pointsW, &pointsH);
  engine::Screen::SetSize(pixelsW, pixelsH);
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window);
  if (displayDensity && display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0)
    engine::Screen::SetDpi(dpi);
  PointScale scale;
  // 1080 pixels over 540 points give 2; a size of zero points keeps the default of 1.
  if (pointsW > 0) scale.x = static_cast<float>(pixelsW) / static_cast<float>(pointsW);
  if (pointsH > 0) scale.y = static_cast<float>(pixelsH) / static_cast<float>(pointsH);
  return scale;
}

}  // namespace frontend::sdl
