/*
 * Finds a picture by name, loads its source once and hands out textures that the cache owns. Get
 * asks SourceOf for the entry, filled from the engine's run-time pictures or from a file; a bitmap
 * is returned as it is, while SVG text becomes one texture per size step, kept in rasters_.
 * Failures are stored too, so a broken picture is not tried again each frame. The renderer must
 * outlive the cache, whose destructor destroys textures made on it.
 */
#include "frontend/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/resources.h"
#include "engine/runtime_pictures.h"
#include "frontend/sdl/textures.h"

namespace frontend::sdl {

PictureCache::~PictureCache() {
  for (auto& [key, texture] : rasters_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto& [name, source] : sources_) {
    if (source.bitmap) SDL_DestroyTexture(source.bitmap);
  }
}

int PictureCache::SizeStep(float pixels) {
  // 16, 24, 32, 48, 64, 96 ... 2048: never more than 1.5 times the drawn size.
  int step = 16;
  // Powers of two grow by half and the steps between them by a third: 32 to 48, then 48 to 64. So
  // 100 pixels give 128, and sizes above 2048 stay at 2048.
  while (step < 2048 && static_cast<float>(step) < pixels) {
    bool isPowerOfTwo = (step & (step - 1)) == 0;
    step = isPowerOfTwo ? step + step / 2 : step / 3 * 4;
  }
  return step;
}

PictureCache::Source& PictureCache::SourceOf(const std::string& name) {
  if (auto it = sources_.find(name); it != sources_.end()) return it->second;
  // The entry is stored before loading, with usable still false, so an early return leaves a
  // remembered failure. The reference stays valid because adding to a std::map does not move its
  // other entries.
  Source& source = sources_[name];
  if (engine::IsRuntimePictureName(name)) return LoadRuntime(name, source);
  auto path = engine::Resources::PicturePath(name);
  if (!path) {
    engine::Debug::LogWarning("The picture '" + name + "' was not found; a placeholder is drawn instead");
    return source;
  }
  if (path->extension() == ".svg") {
    auto text = engine::files::ReadFile(*path);
    auto size = text ? ReadSvgSize(*text) : std::nullopt;
    if (!size) {
      engine::Debug::LogWarning("The picture " + path->string() +
                                " has no readable SVG size; a placeholder is drawn");
      return source;
    }
    source.isSvg = true;
    source.svg = std::move(*text);
    source.size = *size;
    source.usable = true;
    return source;
  }
  if (SDL_Surface* surface = IMG_Load(path->string().c_str())) {
    source.bitmap = TextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!source.bitmap) {
    engine::Debug::LogWarning("The picture " + path->string() + " could not be loaded: " + IMG_GetError());
    return source;
  }
  source.usable = true;
  return source;
}

PictureCache::Source& PictureCache::LoadRuntime(const std::string& name, Source& source) {
  const std::string* bytes = engine::RuntimePictureBytes(name);
  // The stream reads the engine's bytes in place; the 1 given to IMG_Load_RW closes it whether or
  // not decoding works.
  SDL_RWops* stream = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  if (SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr) {
    source.bitmap = TextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!source.bitmap) {
    engine::Debug::LogWarning("The picture '" + name + "' could not be loaded; a placeholder is drawn");
    return source;
  }
  source.usable = true;
  return source;
}

SDL_Texture* PictureCache::Get(const std::string& name, float width, float height) {
  Source& source = SourceOf(name);
  if (!source.usable) return nullptr;
  if (!source.isSvg) return source.bitmap;

  // Cover the drawn rectangle at the picture's own proportions.
  float scale = std::max(width / source.size.width, height / source.size.height);
  // A 100 by 50 picture drawn at 60 by 60 is scaled by 1.2, so its longest side is 120 and the
  // step 128.
  float longest = std::max(source.size.width, source.size.height) * scale;
  int step = SizeStep(longest);
  auto key = std::make_pair(name, step);
  if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;

  // The step becomes the longest side and the other keeps the proportions: 100 by 50 at step 128
  // gives 128 by 64. A very thin picture still gets one pixel.
  float fit = static_cast<float>(step) / std::max(source.size.width, source.size.height);
  int w = std::max(1, static_cast<int>(std::lround(source.size.width * fit)));
  int h = std::max(1, static_cast<int>(std::lround(source.size.height * fit)));
  SDL_Texture* texture = nullptr;
  if (auto sized = SvgWithPixelSize(source.svg, w, h)) texture = TextureFromSvg(renderer_, *sized);
  if (!texture) {
    engine::Debug::LogWarning("The picture '" + name + "' could not be rasterised: " + SDL_GetError());
    source.usable = false;  // reported once; drawn as a placeholder from now on
  }
  rasters_[key] = texture;
  return texture;
}

}  // namespace frontend::sdl
