#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace frontend::sdl {

// Pixels per window point along each axis (above 1 on high-density displays).
struct PointScale {
  float x = 1, y = 1;
};

// Tells the engine the window's drawable size in pixels and, with `displayDensity`, the
// display's density (off when a simulated device screen brings its own). Called when the
// window opens and whenever it changes size, so every scene refits to the new shape.
PointScale MeasureWindowScreen(SDL_Window* window, SDL_Renderer* renderer, bool displayDensity);

}  // namespace frontend::sdl
