/*
 * Draws interface images and texts through the context's painter, after converting their canvas
 * rectangles to pixels. An image takes its picture from the picture cache and falls back to a
 * placeholder when the picture cannot be had, or to a plain shape when it names none. A text is
 * turned into a cache key, rendered or found in the text cache, and placed in its rectangle.
 */
#include "frontend/sdl/ui_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "frontend/sdl/screen_mapping.h"
#include "frontend/sdl/text_fit.h"

namespace frontend::sdl {

namespace {

// The part of `rect` an image shows at `amount`: from the left, or from the bottom.
SDL_FRect FilledPart(const SDL_FRect& rect, engine::FillMethod method, float amount) {
  // Pixel y grows downwards, so a fill from the bottom moves the top edge: at 0.25, a rectangle
  // 100 high at y 0 gives y 75 and height 25.
  if (method == engine::FillMethod::Horizontal) return {rect.x, rect.y, rect.w * amount, rect.h};
  return {rect.x, rect.y + rect.h * (1 - amount), rect.w, rect.h * amount};
}

}  // namespace

void DrawImage(DrawContext& context, const engine::Image& image) {
  if (image.color.a <= 0) return;
  engine::Rect area = image.CanvasRect();
  SDL_FRect rect = CanvasRectToPixels(area);
  if (rect.w <= 0 || rect.h <= 0) return;
  bool fills = image.fillMethod != engine::FillMethod::None;
  float amount = fills ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;

  SDL_Texture* texture = nullptr;
  bool missing = false;
  if (!image.sprite.empty()) {
    texture = context.pictures.Get(image.sprite, rect.w, rect.h);
    missing = texture == nullptr;
  }
  // A full radial fill cuts nothing away and takes the ordinary path below.
  if (image.fillMethod == engine::FillMethod::Radial360 && amount < 1) {
    if (missing) {
      context.painter.DrawPlaceholder(rect, image.color.a);
    } else {
      context.painter.DrawRadialFill(texture, rect, amount, image.color);
    }
    return;
  }

  // A partial fill draws the whole rectangle under a clip, so the picture is cut off and not
  // squeezed into the smaller part.
  bool clipped = fills && amount < 1;
  SDL_FRect part = FilledPart(rect, image.fillMethod, amount);
  if (clipped) context.painter.SetClip(&part);
  engine::Vector3 scale = image.transform().lossyScale();
  if (missing) {
    context.painter.DrawPlaceholder(rect, image.color.a);
  } else if (texture) {
    // Mirroring is read from the canvas rectangle's signs, since the pixel rectangle had to be
    // positive to get this far.
    int flip = SDL_FLIP_NONE;
    if (area.width < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (area.height < 0) flip |= SDL_FLIP_VERTICAL;
    // SDL counts angles clockwise, hence the changed sign.
    context.painter.DrawTexture(texture, rect, image.color, -image.transform().localEulerZ,
                                static_cast<SDL_RendererFlip>(flip));
  } else if (image.cornerRadius > 0) {
    // The smaller of the two scales keeps the corners circular on an unevenly scaled image.
    float radius =
        image.cornerRadius * engine::Screen::CanvasScale() * std::min(std::abs(scale.x), std::abs(scale.y));
    context.painter.FillRoundedRect(rect, radius, image.color);
  } else {
    context.painter.FillRect(rect, image.color);
  }
  if (clipped) context.painter.SetClip(nullptr);
}

void DrawText(DrawContext& context, const engine::Text& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  SDL_FRect rect = CanvasRectToPixels(text.CanvasRect());
  float stretch = 1, scale = 1;
  std::optional<TextCache::Key> key = TextKeyOf(
      text, rect, [&context](const TextCache::Key& asked) { return context.texts.Measure(asked); }, stretch,
      scale);
  if (!key) return;
  const TextCache::Rendered* rendered = context.texts.Get(*key);
  if (!rendered) return;

  // Laid out by the fill; an outline grows it on every side.
  float inset = static_cast<float>(rendered->inset) * stretch;
  // Size of the fill alone, which is what gets aligned. A texture 108 wide with inset 4 at stretch
  // 0.5 has a scaled inset of 2 and a fill 54 - 4 = 50 wide; the inset is added back when drawing.
  float w = static_cast<float>(rendered->width) * stretch - 2 * inset;
  float h = static_cast<float>(rendered->height) * stretch - 2 * inset;
  float x = rect.x + (rect.w - w) / 2;
  if (text.alignment == engine::TextAlignment::Left) x = rect.x;
  if (text.alignment == engine::TextAlignment::Right) x = rect.x + rect.w - w;
  float y = rect.y + (rect.h - h) / 2;
  // A texture that is not to be tinted keeps its own colours and takes only the text's alpha.
  engine::Color tint = rendered->tinted ? text.color : engine::Color{1, 1, 1, text.color.a};
  context.painter.DrawTexture(rendered->texture,
                              SDL_FRect{x - inset, y - inset, w + 2 * inset, h + 2 * inset}, tint);
}

}  // namespace frontend::sdl
