/*
 * Renders texts into SDL textures on first request and serves them from a map afterwards, with a
 * second map for sizes measured without rendering. Get and Measure stamp what they return with the
 * current frame number; EndFrame advances that number and drops entries not asked for lately. The
 * cache owns the textures, so a pointer from Get holds only until EndFrame drops its entry.
 */
#include "frontend/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include "engine/debug.h"
#include "frontend/sdl/text_layout.h"

namespace frontend::sdl {

namespace {
// Counted in EndFrame calls: an entry last used in frame 100 survives frame 280 and goes at 281.
constexpr uint64_t kFramesKeptUnseen = 180;

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Red goes in the top byte and alpha in the lowest, so {255, 128, 0} with alpha 255 is 0xFF8000FF.
uint32_t Rgba(const std::array<uint8_t, 3>& rgb, uint8_t alpha) {
  return (uint32_t{rgb[0]} << 24) | (uint32_t{rgb[1]} << 16) | (uint32_t{rgb[2]} << 8) | alpha;
}

// A character no face has is drawn as nothing; it is a fault of the texts or the fonts.
void ReportMissing(const TextLayout& layout, const std::string& text) {
  // Get calls this only when it lays a new entry out, so a cached text does not log again every
  // frame. Only the first missing character is named.
  if (layout.missingGlyphs.empty()) return;
  engine::Debug::LogError(fmt::format("No font has the character U+{:04X} of the text \"{}\"",
                                      layout.missingGlyphs.front(), text.substr(0, 60)));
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
      // Adding 127 rounds to the nearest value: 101 scaled by 128 is 50.7 and gives 51, not 50.
      row[x] = (row[x] & ~mask) | (((a * alpha + 127) / 255) << shift);
    }
  }
  SDL_UnlockSurface(surface);
}

// The outline in its colour with the fill laid on it: one surface.
SDL_Surface* RenderOutlined(FontCache& fonts, const TextCache::Key& key, const TextLayout& layout) {
  int o = key.outlinePixels;
  SDL_Surface* outline =
      RenderLayout(fonts, layout, key.bold, key.sizeStep, o,
                   Rgba({key.outline[0], key.outline[1], key.outline[2]}, 255), o, 0, key.align);
  if (!outline) return nullptr;
  // The outline is drawn opaque and faded afterwards, so overlapping glyph outlines do not show
  // denser. This must come before the fill is laid on, which keeps its full alpha.
  ScaleAlpha(outline, key.outline[3]);
  BlendLayout(outline, fonts, layout, key.bold, key.sizeStep, 0, Rgba(key.fill, 255), o, key.align);
  return outline;
}
}  // namespace

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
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
  TextLayout layout = LayOutText(fonts_, key.text, key.bold, key.sizeStep, key.wrapPixels);
  ReportMissing(layout, key.text);
  if (key.outlinePixels > 0) {
    surface = RenderOutlined(fonts_, key, layout);
    rendered.inset = key.outlinePixels;
    rendered.tinted = false;
  } else {
    surface = RenderLayout(fonts_, layout, key.bold, key.sizeStep, 0, kWhite, 0, 0, key.align);
  }
  if (surface) {
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  }
  // A failed rendering is stored too, with a null texture, so it is not tried again on every call.
  // Map nodes do not move, so the returned pointer survives later insertions.
  auto it = entries_.emplace(key, rendered).first;
  return it->second.texture ? &it->second : nullptr;
}

std::pair<int, int> TextCache::Measure(const Key& key) {
  auto it = measured_.find(key);
  if (it == measured_.end()) {
    // Takes nominalHeight, without the extra room that tall fallback faces add to the rendered
    // surface.
    TextLayout layout = LayOutText(fonts_, key.text, key.bold, key.sizeStep, key.wrapPixels);
    it = measured_.emplace(key, Measured{{layout.width, layout.nominalHeight}, frame_}).first;
  }
  it->second.lastUsedFrame = frame_;
  return it->second.size;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(measured_, [this](const auto& entry) {
    return frame_ - entry.second.lastUsedFrame > kFramesKeptUnseen;
  });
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
