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
  ++frameCount_;
  unscaledTicks_ += stepTicks_;
  scaledDeltaTicks_ = std::llround(static_cast<double>(stepTicks_) * timeScale_);
  scaledTicks_ += scaledDeltaTicks_;
}

}  // namespace engine
