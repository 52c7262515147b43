#include "game/turn/flight_curve.h"

#include <algorithm>

namespace game {

namespace {

// Hermite step with flat tangents at both ends.
float Ease(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return from + (to - from) * t * t * (3 - 2 * t);
}

}  // namespace

float FlightCurve::At(float d) const {
  if (d <= kMiddle) return Ease(start, middle, d / kMiddle);
  return Ease(middle, end, (d - kMiddle) / (kEnd - kMiddle));
}

}  // namespace game
