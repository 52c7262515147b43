#pragma once

namespace frontend::sdl {

// Installs SDL_image as the engine's decoder of pictures held in memory (downloaded ones).
// Needs no window: headless runs check downloads with it too.
void InstallPictureDecoder();

}  // namespace frontend::sdl
