#pragma once

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend::sdl {

// White shapes, smoothed at the edges, tinted when drawn: discs for rounded corners and a
// soft dot for particles.
class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // A disc `radius` pixels across each way (2 radius square), or null.
  SDL_Texture* Disc(int radius);
  // A round dot fading out towards its rim (64 px square), or null.
  SDL_Texture* SoftDot();

 private:
  SDL_Renderer* renderer_;
  std::map<int, SDL_Texture*> discs_;
  SDL_Texture* softDot_ = nullptr;
  bool softDotTried_ = false;
};

}  // namespace frontend::sdl
