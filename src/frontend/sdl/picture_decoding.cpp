/*
 * Gives the engine a function that decodes a whole picture just to learn its size, and answers
 * nothing when the bytes cannot be decoded.
 */
#include "frontend/sdl/picture_decoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string_view>

#include "engine/runtime_pictures.h"

namespace frontend::sdl {

void InstallPictureDecoder() {
  engine::SetPictureDecoder([](std::string_view bytes) -> std::optional<engine::PictureSize> {
    // The stream points into the caller's bytes, which must last until decoding ends.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // A truncated file fails here: the decoder reads every row.
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    if (!surface) return std::nullopt;
    engine::PictureSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
  });
}

}  // namespace frontend::sdl
