#include "frontend/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace frontend::sdl {

SdlSession::SdlSession(VideoMode mode) {
  // Textures are rasterised near their on-screen size; smooth filtering hides the rest.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (mode == VideoMode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Memory surfaces need no video device, so a missing offscreen driver is not fatal.
    sdlStarted_ = SDL_Init(SDL_INIT_VIDEO) == 0 || SDL_Init(0) == 0;
  } else {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch arrives as the mouse
    sdlStarted_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (!sdlStarted_) {
    error_ = std::string("SDL could not start: ") + SDL_GetError();
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  fontsStarted_ = true;
}

SdlSession::~SdlSession() {
  if (fontsStarted_) TTF_Quit();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

}  // namespace frontend::sdl
