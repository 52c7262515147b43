#pragma once

#include <SDL.h>

#include "frontend/sdl/painter.h"

namespace engine {
class ParticleEffect;
}

namespace frontend::sdl {

// A named one-shot effect at `center`, its burst reaching `reach` pixels at the end: a flash,
// then coloured particles flying out and fading over the effect's duration. Effects named
// like a ring spread evenly on one circle.
void DrawParticleEffect(Painter& painter, const engine::ParticleEffect& effect, SDL_FPoint center,
                        float reach);

}  // namespace frontend::sdl
