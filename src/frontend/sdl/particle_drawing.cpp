/*
 * Draws one frame of a burst from the effect's elapsed time alone, keeping no state between calls:
 * each particle's place, size and colour follow from its index and the share of the duration gone
 * by. The flash goes down first and the particles on top, all through Painter::DrawDot.
 */
#include "frontend/sdl/particle_drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render.h"

namespace frontend::sdl {

namespace {

// Case is ignored and the word may stand anywhere, so "GoldRing" matches.
bool NamesRing(const std::string& name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("ring") != std::string::npos;
}

engine::Color Lighter(engine::Color color, float amount) {
  return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
          color.b + (1 - color.b) * amount, color.a};
}

// A fixed spread in [0, 1) for particle i: the same every frame, so particles keep their paths.
float Spread(int i, float ratio) {
  // Only the fraction is kept: particle 2 with ratio 0.618034 gives 1.236068, so 0.236068.
  float value = static_cast<float>(i) * ratio;
  return value - std::floor(value);
}

}  // namespace

void DrawParticleEffect(Painter& painter, const engine::ParticleEffect& effect, SDL_FPoint center,
                        float reach) {
  if (effect.duration <= 0 || reach <= 0 || effect.color.a <= 0) return;
  float t = std::clamp(effect.elapsed / effect.duration, 0.0f, 1.0f);
  if (t >= 1) return;
  float out = 1 - std::pow(1 - t, 3.0f);  // fast start, gentle stop
  float fade = std::pow(1 - t, 1.2f);

  constexpr float kFlashEnd = 0.35f;
  if (t < kFlashEnd) {
    engine::Color flash = Lighter(effect.color, 0.6f);
    // The flash's alpha reaches zero just as kFlashEnd cuts it off, so it ends without a jump.
    flash.a = effect.color.a * 0.7f * (1 - t / kFlashEnd);
    painter.DrawDot(center, reach * (0.3f + 0.4f * t / kFlashEnd), flash);
  }

  bool ring = NamesRing(effect.effect);
  int count = ring ? 24 : 14;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < count; ++i) {
    float angle = kTurn * static_cast<float>(i) / static_cast<float>(count);
    float speed = 1;
    float bigness = ring ? 0.07f : 0.13f * (0.7f + 0.3f * Spread(i, 0.381966f));
    if (!ring) {
      angle += 0.45f * std::sin(static_cast<float>(i) * 1.7f);
      speed = 0.55f + 0.45f * Spread(i, 0.618034f);
    }
    // A ring opens at 0.35 of the reach and widens to all of it. Other bursts start at the centre,
    // and their slowest particle stops at 0.55 of the reach.
    float distance = reach * speed * (ring ? 0.35f + 0.65f * out : out);
    SDL_FPoint at{center.x + std::cos(angle) * distance, center.y - std::sin(angle) * distance};
    engine::Color color = i % 3 == 0 ? Lighter(effect.color, 0.45f) : effect.color;
    color.a = effect.color.a * fade;
    painter.DrawDot(at, reach * bigness * (1 - 0.6f * t), color);
  }
}

}  // namespace frontend::sdl
