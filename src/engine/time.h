#pragma once

#include <cstdint>

namespace engine {

// Frame time is counted in integer ticks so that the same inputs give the same frames
// bit for bit: 6,000,000 ticks a second, so the usual step rates (24, 25, 30, 50, 60, 120,
// 240 Hz) are a whole number of ticks and no float sums drift.
constexpr int64_t kTicksPerSecond = 6'000'000;

int64_t SecondsToTicks(double seconds);
inline double TicksToSeconds(int64_t ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}

// The engine's frame clock, read by game code as Time::time() and so on.
class Time {
 public:
  static float time() { return static_cast<float>(TicksToSeconds(scaledTicks_)); }
  static float deltaTime() { return static_cast<float>(TicksToSeconds(scaledDeltaTicks_)); }
  static float unscaledTime() { return static_cast<float>(TicksToSeconds(unscaledTicks_)); }
  static float unscaledDeltaTime() { return static_cast<float>(TicksToSeconds(stepTicks_)); }
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime() { return static_cast<float>(TicksToSeconds(stepTicks_)); }
  static float timeScale() { return static_cast<float>(timeScale_); }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static int64_t frameCount() { return frameCount_; }

  static int64_t scaledTicks() { return scaledTicks_; }
  static int64_t unscaledTicks() { return unscaledTicks_; }
  static int64_t stepTicks() { return stepTicks_; }
  // Scaled ticks one step adds at the current time scale.
  static int64_t ScaledStepTicks();

 private:
  friend class World;
  static void Reset(int64_t stepTicks);
  static void Advance();
  // Advances `frames` steps at once: the frame count and the clocks move as if that many frames
  // had run; the delta stays one step.
  static void AdvanceFrames(int64_t frames);

  static inline int64_t scaledTicks_ = 0;
  static inline int64_t scaledDeltaTicks_ = 0;
  static inline int64_t unscaledTicks_ = 0;
  static inline int64_t stepTicks_ = kTicksPerSecond / 60;
  static inline int64_t frameCount_ = 0;
  static inline double timeScale_ = 1.0;
};

}  // namespace engine
