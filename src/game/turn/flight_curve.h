#pragma once

namespace game {

// One coordinate of a flying copy's way: through `start` at d = 0, `middle` at d = 0.2 and
// `end` at d = 0.4, easing in and out of each key (flat at every key), held at `end` beyond.
struct FlightCurve {
  static constexpr float kMiddle = 0.2f;
  static constexpr float kEnd = 0.4f;

  float start = 0, middle = 0, end = 0;

  float At(float d) const;
};

}  // namespace game
