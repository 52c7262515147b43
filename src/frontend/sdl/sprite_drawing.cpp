#include "frontend/sdl/sprite_drawing.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "frontend/sdl/screen_mapping.h"

namespace frontend::sdl {

namespace {
bool OffScreen(const SDL_FRect& rect) {
  // The half diagonal covers any rotation.
  float reach = std::hypot(rect.w, rect.h) / 2;
  float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  return cx + reach < 0 || cy + reach < 0 || cx - reach > static_cast<float>(engine::Screen::width()) ||
         cy - reach > static_cast<float>(engine::Screen::height());
}
}  // namespace

void DrawSprite(DrawContext& context, const engine::SpriteRenderer& sprite, const engine::Camera& camera) {
  if (sprite.sprite.empty() || sprite.color.a <= 0) return;
  const engine::Transform& transform = sprite.transform();
  engine::Vector3 scale = transform.lossyScale();
  engine::Vector2 size{sprite.size.x * scale.x, sprite.size.y * scale.y};
  SDL_FRect rect = WorldRectToPixels(camera, transform.position(), size);
  if (rect.w < 0.5f || rect.h < 0.5f || OffScreen(rect)) return;

  // A negative scale mirrors like the flip flags do.
  int flip = SDL_FLIP_NONE;
  if (sprite.flipX != (size.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (sprite.flipY != (size.y < 0)) flip |= SDL_FLIP_VERTICAL;
  SDL_Texture* texture = context.pictures.Get(sprite.sprite, rect.w, rect.h);
  if (!texture) {
    context.painter.DrawPlaceholder(rect, sprite.color.a);
    return;
  }
  // The engine turns counter-clockwise with y up; the target turns clockwise with y down.
  context.painter.DrawTexture(texture, rect, sprite.color, -transform.localEulerZ,
                              static_cast<SDL_RendererFlip>(flip));
}

}  // namespace frontend::sdl
