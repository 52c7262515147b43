#include "engine/time.h"

#include <cmath>

namespace engine {

int64_t SecondsToTicks(double seconds) {
  return std::llround(seconds * kTicksPerSecond);
}

void Time::Reset(int64_t stepTicks) {
  stepTicks_ = stepTicks > 0 ? stepTicks : kTicksPerSecond / 60;
  scaledTicks_ = 0;
  scaledDeltaTicks_ = 0;
  unscaledTicks_ = 0;
  frameCount_ = 0;
  timeScale_ = 1.0;
}

void Time::Advance() {
  AdvanceFrames(1);
}

int64_t Time::ScaledStepTicks() {
  return std::llround(static_cast<double>(stepTicks_) * timeScale_);
}

void Time::AdvanceFrames(int64_t frames) {
  if (frames < 1) frames = 1;
  frameCount_ += frames;
  unscaledTicks_ += stepTicks_ * frames;
  // Whole steps, each rounded as a single step is, so a skip lands on the same ticks. The frame
  // that runs is an ordinary one: code resumed in it (a routine whose wait just ended) reads one
  // step of delta, as it would have without the skip.
  scaledDeltaTicks_ = ScaledStepTicks();
  scaledTicks_ += scaledDeltaTicks_ * frames;
}

}  // namespace engine
