/*
 * Turns colours, rectangles, textures and pie-shaped fills into SDL draw calls on one renderer.
 * Plain shapes take their colour as the renderer's draw colour, textures as colour and alpha
 * modulation, and the radial fill as vertex colours. Draw colour and clip live in the renderer and
 * tints in the textures, so they outlast a call: the methods set the colour or tint anew before
 * they draw, while a clip holds until SetClip changes it.
 */
#include "frontend/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "frontend/sdl/textures.h"

namespace frontend::sdl {

namespace {
Uint8 ToByte(float channel) {
  // The clamp comes first because a channel outside 0 to 1 would not fit a byte; 0.5 gives 127.5,
  // which rounds to 128.
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void SetDrawColor(SDL_Renderer* renderer, engine::Color color) {
  SDL_Color c = ToSdlColor(color);
  // Clear leaves blending off, so the blend mode is set along with every colour.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

void Tint(SDL_Texture* texture, engine::Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// The angle of `point` seen from `center`, clockwise on screen from straight down, in [0, 2 pi).
float SweepAngle(SDL_FPoint center, SDL_FPoint point) {
  // With the arguments swapped and x negated, zero points straight down and the angle grows
  // towards the left: a point directly left gives a quarter turn. One directly right gives minus a
  // quarter, which the next line moves to three quarters.
  float angle = std::atan2(-(point.x - center.x), point.y - center.y);
  return angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle;
}
}  // namespace

SDL_Color ToSdlColor(engine::Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Painter::Clear(engine::Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The colour's own alpha is dropped, so the target ends up opaque.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::FillRect(const SDL_FRect& rect, engine::Color color) {
  if (color.a <= 0) return;
  SetDrawColor(renderer_, color);
  SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::FillRoundedRect(const SDL_FRect& rect, float radius, engine::Color color) {
  if (color.a <= 0) return;
  // The edges are rounded, not the width, so rectangles sharing an edge still meet: x 10.4 with
  // width 5.2 covers pixels 10 to 16, six wide.
  int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
  int x1 = static_cast<int>(std::lround(rect.x + rect.w)),
      y1 = static_cast<int>(std::lround(rect.y + rect.h));
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return;
  // A radius above half the shorter side would make the corner pieces overlap: a 30 by 9 box asked
  // for radius 8 gets 4.
  int r = std::min({static_cast<int>(std::lround(radius)), w / 2, h / 2});
  SDL_Texture* disc = r >= 1 ? shapes_.Disc(r) : nullptr;
  // With a radius that rounds to nothing, or no disc to be had, the box is drawn with square
  // corners.
  if (!disc) {
    SDL_Rect whole{x0, y0, w, h};
    SetDrawColor(renderer_, color);
    SDL_RenderFillRect(renderer_, &whole);
    return;
  }
  Tint(disc, color);
  // Each quarter of the disc, r pixels square, goes to the corner it faces.
  const SDL_Rect corners[4][2] = {{{0, 0, r, r}, {x0, y0, r, r}},
                                  {{r, 0, r, r}, {x1 - r, y0, r, r}},
                                  {{0, r, r, r}, {x0, y1 - r, r, r}},
                                  {{r, r, r, r}, {x1 - r, y1 - r, r, r}}};
  for (const auto& [source, target] : corners) SDL_RenderCopy(renderer_, disc, &source, &target);
  SetDrawColor(renderer_, color);
  // The bands fill what the corners leave: a strip at the top and bottom, then the full-width
  // middle. They must not overlap, as a translucent colour blended twice would show. A 20 by 12
  // box with r 4 gets two strips of 12 by 4 and a middle of 20 by 4.
  std::vector<SDL_Rect> bands;
  if (w > 2 * r) {
    bands.push_back({x0 + r, y0, w - 2 * r, r});
    bands.push_back({x0 + r, y1 - r, w - 2 * r, r});
  }
  if (h > 2 * r) bands.push_back({x0, y0 + r, w, h - 2 * r});
  SDL_RenderFillRects(renderer_, bands.data(), static_cast<int>(bands.size()));
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_FRect& rect, engine::Color tint, double angle,
                          SDL_RendererFlip flip) {
  if (!texture || tint.a <= 0) return;
  Tint(texture, tint);
  // Nothing shows through an opaque picture drawn at full alpha: copying is enough.
  SDL_SetTextureBlendMode(texture,
                          tint.a >= 1 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, angle, nullptr, flip);
  }
}

void Painter::DrawRadialFill(SDL_Texture* texture, const SDL_FRect& rect, float amount, engine::Color tint) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || tint.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  SDL_FPoint center{rect.x + rect.w / 2, rect.y + rect.h / 2};
  // Goes from the centre along the angle to the nearest side, taking the smaller of the distances
  // to the vertical and horizontal sides. A direction parallel to a side never meets it, so a huge
  // distance replaces the division by zero. In a 40 by 20 box a quarter turn reaches 20 pixels, to
  // the middle of the left side.
  auto boundary = [&](float angle) {
    float dx = -std::sin(angle), dy = std::cos(angle);
    float reach = std::min(std::abs(dx) > 1e-6f ? rect.w / 2 / std::abs(dx) : 1e9f,
                           std::abs(dy) > 1e-6f ? rect.h / 2 / std::abs(dy) : 1e9f);
    return SDL_FPoint{center.x + dx * reach, center.y + dy * reach};
  };
  float sweep = amount * kTurn;
  std::vector<SDL_FPoint> rim{boundary(0)};
  // Corners in sweep order: bottom left, top left, top right, bottom right.
  for (SDL_FPoint corner :
       {SDL_FPoint{rect.x, rect.y + rect.h}, SDL_FPoint{rect.x, rect.y}, SDL_FPoint{rect.x + rect.w, rect.y},
        SDL_FPoint{rect.x + rect.w, rect.y + rect.h}}) {
    // Only corners the sweep has passed join the rim: half a turn on a square takes the bottom
    // left at pi/4 and the top left at 3 pi/4.
    if (SweepAngle(center, corner) < sweep) rim.push_back(corner);
  }
  // A full turn ends exactly on its starting point, with no rounding gap from the sine and cosine
  // of 2 pi.
  rim.push_back(amount >= 1 ? boundary(0) : boundary(sweep));

  SDL_Color color = ToSdlColor(tint);
  auto vertex = [&](SDL_FPoint p) {
    // Texture coordinates follow the point's place in the rectangle, so the picture is uncovered
    // as the amount grows, not stretched.
    return SDL_Vertex{p, color, SDL_FPoint{(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h}};
  };
  std::vector<SDL_Vertex> vertices{vertex(center)};
  for (SDL_FPoint p : rim) vertices.push_back(vertex(p));
  std::vector<int> indices;
  // A fan of triangles around vertex 0, the centre: a half-filled square has five vertices and
  // three triangles.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  if (texture) {  // the tint rides on the vertices
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::DrawPlaceholder(const SDL_FRect& rect, float alpha) {
  FillRect(rect, engine::Color{0.93f, 0.16f, 0.78f, 0.85f * alpha});
  SetDrawColor(renderer_, engine::Color{0.35f, 0.0f, 0.3f, alpha});
  SDL_RenderDrawRectF(renderer_, &rect);
  SDL_RenderDrawLineF(renderer_, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
  SDL_RenderDrawLineF(renderer_, rect.x + rect.w, rect.y, rect.x, rect.y + rect.h);
}

void Painter::DrawDot(SDL_FPoint center, float radius, engine::Color color) {
  if (radius <= 0.25f || color.a <= 0) return;
  SDL_FRect rect{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  if (SDL_Texture* dot = shapes_.SoftDot()) {
    DrawTexture(dot, rect, color);
  } else {
    FillRect(rect, color);
  }
}

void Painter::SetClip(const SDL_FRect* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The edges move outwards so that no partly covered pixel is cut off: 2.3 to 5.1 becomes 2 to 6.
  int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
  int x1 = static_cast<int>(std::ceil(rect->x + rect->w)),
      y1 = static_cast<int>(std::ceil(rect->y + rect->h));
  SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::SetClip(const SDL_Rect& pixels) {
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace frontend::sdl
