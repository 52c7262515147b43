#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "frontend/sdl/font_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend::sdl {

enum class TextAlign { Left, Center, Right };

// Text rendered once into textures, kept while it is drawn and dropped after a while unseen.
// Plain text is rendered white and tinted when drawn. Outlined text is rendered in its
// colours with the fill laid on the outline in one texture, so that fading it (alpha only)
// fades it as a whole instead of showing the outline through the fill.
class TextCache {
 public:
  struct Key {
    std::string text;
    bool bold = false;
    int sizeStep = 0;       // FontCache::SizeStep of the on-screen size
    int outlinePixels = 0;  // 0: plain text
    int wrapPixels = 0;     // 0: break at newlines only
    TextAlign align = TextAlign::Center;
    std::array<uint8_t, 3> fill{255, 255, 255};  // outlined text only
    std::array<uint8_t, 4> outline{0, 0, 0, 0};  // outlined text only
    auto operator<=>(const Key&) const = default;
  };
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture
    int inset = 0;              // the outline's width around the fill on every side
    bool tinted = true;         // white, to be tinted by the text colour; else in its colours
    uint64_t lastUsedFrame = 0;
  };

  TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text, or null when nothing can be drawn (empty text, no font).
  const Rendered* Get(const Key& key);
  // The size of the key's laid-out words in pixels, kept while it is asked for.
  std::pair<int, int> Measure(const Key& key);
  // Ends a frame: drops what has not been drawn for a few seconds.
  void EndFrame();

 private:
  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::map<Key, Rendered> entries_;
  struct Measured {
    std::pair<int, int> size;
    uint64_t lastUsedFrame = 0;
  };
  std::map<Key, Measured> measured_;
  uint64_t frame_ = 0;
};

}  // namespace frontend::sdl
