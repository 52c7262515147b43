#include "frontend/sdl/fixed_step_clock.h"

#include <algorithm>
#include <cmath>

namespace frontend::sdl {

FixedStepClock::FixedStepClock(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds > 0 ? stepSeconds : 1.0 / 60), maxSteps_(std::max(1, maxStepsPerFrame)) {}

int FixedStepClock::Advance(double elapsedSeconds) {
  pending_ += std::max(0.0, elapsedSeconds);
  // A hair of tolerance so a frame of exactly one step is one step despite rounding.
  int steps = static_cast<int>(std::floor(pending_ / step_ + 1e-6));
  if (steps > maxSteps_) {
    steps = maxSteps_;
    pending_ = 0;  // drop the backlog rather than chase it
    return steps;
  }
  pending_ = std::max(0.0, pending_ - steps * step_);
  return steps;
}

}  // namespace frontend::sdl
