#include "frontend/sdl/sprite_drawing.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "frontend/sdl/screen_mapping.h"
#include "frontend/sdl/sprite_masking.h"

namespace frontend::sdl {

namespace {
// What the sprite covers on the target at most: its rectangle, or for a turned sprite the
// square its half diagonal sweeps.
SDL_FRect Bounds(const SDL_FRect& rect, float angle) {
  if (std::fmod(angle, 360.0f) == 0) return rect;
  float reach = std::hypot(rect.w, rect.h) / 2;
  float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  return {cx - reach, cy - reach, 2 * reach, 2 * reach};
}

// An upright sprite covers whole pixels, its edges rounded to the nearest pixel: sprites that
// touch in the world (tiles, edge pieces) then share their pixel edge, with no seam of
// background between them and no column drawn twice.
SDL_FRect SnapToPixels(const SDL_FRect& rect) {
  float x0 = std::round(rect.x), y0 = std::round(rect.y);
  float x1 = std::round(rect.x + rect.w), y1 = std::round(rect.y + rect.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool OffScreen(const SDL_FRect& bounds) {
  return bounds.x + bounds.w < 0 || bounds.y + bounds.h < 0 ||
         bounds.x > static_cast<float>(engine::Screen::width()) ||
         bounds.y > static_cast<float>(engine::Screen::height());
}
}  // namespace

void DrawSprite(DrawContext& context, const engine::SpriteRenderer& sprite, const engine::Camera& camera,
                std::span<const SDL_Rect> masks) {
  if (sprite.sprite.empty() || sprite.color.a <= 0) return;
  bool masked = sprite.maskInteraction == engine::SpriteMaskInteraction::VisibleInsideMask;
  if (masked && masks.empty()) return;
  const engine::Transform& transform = sprite.transform();
  engine::Vector3 scale = transform.lossyScale();
  engine::Vector2 size{sprite.size.x * scale.x, sprite.size.y * scale.y};
  SDL_FRect rect = WorldRectToPixels(camera, transform.position(), size);
  bool upright = std::fmod(transform.localEulerZ, 360.0f) == 0;
  if (upright) rect = SnapToPixels(rect);
  SDL_FRect bounds = Bounds(rect, transform.localEulerZ);
  if (rect.w < 0.5f || rect.h < 0.5f || OffScreen(bounds)) return;

  // A negative scale mirrors like the flip flags do.
  int flip = SDL_FLIP_NONE;
  if (sprite.flipX != (size.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (sprite.flipY != (size.y < 0)) flip |= SDL_FLIP_VERTICAL;
  SDL_Texture* texture = context.pictures.Get(sprite.sprite, rect.w, rect.h);
  auto draw = [&] {
    if (!texture) {
      context.painter.DrawPlaceholder(rect, sprite.color.a);
      return;
    }
    // The engine turns counter-clockwise with y up; the target turns clockwise with y down.
    context.painter.DrawTexture(texture, rect, sprite.color, -transform.localEulerZ,
                                static_cast<SDL_RendererFlip>(flip));
  };
  if (!masked) {
    draw();
    return;
  }
  for (const SDL_Rect& mask : masks) {
    SDL_Rect clip;
    if (!ClipToMask(bounds, mask, clip)) continue;
    context.painter.SetClip(clip);
    draw();
  }
  context.painter.SetClip(nullptr);
}

}  // namespace frontend::sdl
