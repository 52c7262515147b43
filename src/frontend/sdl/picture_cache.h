#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "frontend/sdl/svg_sizing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend::sdl {

// Picture resources as textures. SVGs are rasterised for the size they are drawn at, in a
// few size steps per picture so they stay sharp without being redrawn every frame; PNGs
// load once, and so do pictures received at run time. A picture that is missing or broken is
// reported once and answers null.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture named like "Pictures/Splash/cookie" for drawing about width x height pixels.
  SDL_Texture* Get(const std::string& name, float width, float height);

  // The longest side, in pixels, a picture drawn `pixels` large is rasterised at.
  static int SizeStep(float pixels);

 private:
  struct Source {
    bool usable = false;
    bool isSvg = false;
    std::string svg;                // the file text, for SVGs
    SvgSize size;                   // the SVG's own size
    SDL_Texture* bitmap = nullptr;  // for PNGs
  };
  Source& SourceOf(const std::string& name);
  // A picture the game received while running (engine/runtime_pictures.h).
  Source& LoadRuntime(const std::string& name, Source& source);

  SDL_Renderer* renderer_;
  std::map<std::string, Source> sources_;
  std::map<std::pair<std::string, int>, SDL_Texture*> rasters_;
};

}  // namespace frontend::sdl
