#pragma once

struct SDL_Renderer;

namespace frontend::sdl {

// Blacks out what the screen's cut-outs hide (outside the engine's safe area), as a device
// with a notch and system bars would, so a simulated notch shows on the desktop and in
// pictures. Nothing when the whole screen is safe.
void DrawCutOuts(SDL_Renderer* renderer);

}  // namespace frontend::sdl
