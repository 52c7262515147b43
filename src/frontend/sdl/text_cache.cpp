#include "frontend/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/debug.h"

namespace frontend::sdl {

namespace {
constexpr uint64_t kFramesKeptUnseen = 180;

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Surface* Render(TTF_Font* font, const TextCache::Key& key, SDL_Color color, int wrapPixels) {
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), color, static_cast<Uint32>(wrapPixels));
  if (!surface) engine::Debug::LogError(std::string("Could not render text: ") + TTF_GetError());
  return surface;
}

// Scales every pixel's alpha of a 32-bit surface by `alpha`.
void ScaleAlpha(SDL_Surface* surface, Uint8 alpha) {
  if (alpha == 255 || surface->format->BytesPerPixel != 4) return;
  SDL_LockSurface(surface);
  const Uint32 mask = surface->format->Amask;
  const int shift = surface->format->Ashift;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 a = (row[x] & mask) >> shift;
      row[x] = (row[x] & ~mask) | (((a * alpha + 127) / 255) << shift);
    }
  }
  SDL_UnlockSurface(surface);
}

// The outline in its colour with the fill laid on it: one surface.
SDL_Surface* RenderOutlined(FontCache& fonts, const TextCache::Key& key) {
  TTF_Font* fillFont = fonts.Get(key.bold, key.sizeStep, 0);
  TTF_Font* outlineFont = fonts.Get(key.bold, key.sizeStep, key.outlinePixels);
  if (!fillFont || !outlineFont) return nullptr;
  // Wrapping at the same width plus the outline keeps the lines identical.
  int outlineWrap = key.wrapPixels > 0 ? key.wrapPixels + 2 * key.outlinePixels : 0;
  SDL_Surface* outline =
      Render(outlineFont, key, SDL_Color{key.outline[0], key.outline[1], key.outline[2], 255}, outlineWrap);
  if (!outline) return nullptr;
  ScaleAlpha(outline, key.outline[3]);
  if (SDL_Surface* fill =
          Render(fillFont, key, SDL_Color{key.fill[0], key.fill[1], key.fill[2], 255}, key.wrapPixels)) {
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_Rect at{key.outlinePixels, key.outlinePixels, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, outline, &at);
    SDL_FreeSurface(fill);
  }
  return outline;
}
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, rendered] : entries_) {
    if (rendered.texture) SDL_DestroyTexture(rendered.texture);
  }
}

const TextCache::Rendered* TextCache::Get(const Key& key) {
  if (key.text.empty()) return nullptr;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsedFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Rendered rendered;
  rendered.lastUsedFrame = frame_;
  SDL_Surface* surface = nullptr;
  if (key.outlinePixels > 0) {
    surface = RenderOutlined(fonts_, key);
    rendered.inset = key.outlinePixels;
    rendered.tinted = false;
  } else if (TTF_Font* font = fonts_.Get(key.bold, key.sizeStep, 0)) {
    surface = Render(font, key, SDL_Color{255, 255, 255, 255}, key.wrapPixels);
  }
  if (surface) {
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  }
  auto it = entries_.emplace(key, rendered).first;
  return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsedFrame > kFramesKeptUnseen) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace frontend::sdl
