/*
 * Turns a tween's progress into its eased value. Evaluate settles the two ends and everything
 * beyond them itself, and hands the interval between to Shape, which picks the curve. Out curves
 * are their In partners turned about the midpoint, and InOut curves squeeze one into each half so
 * that both meet at 0.5. Back and elastic curves leave the range 0 to 1 on the way, so callers
 * must accept such values.
 */
#include <cmath>
#include <numbers>

#include "engine/tween.h"

// The classic easing equations (Robert Penner's shapes), on progress t in [0, 1].
namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;             // overshoot of the back eases, about 10%
constexpr double kBackInOut = kBack * 1.525;  // the in-out back keeps the same overshoot per half

double Power(double t, int exponent) {
  double result = 1;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

double InPower(double t, int exponent) {
  return Power(t, exponent);
}
double OutPower(double t, int exponent) {
  return 1 - Power(1 - t, exponent);
}
// Both halves give 0.5 in the middle. With exponent 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t
// = 0.75 gives 1 - 0.125 = 0.875.
double InOutPower(double t, int exponent) {
  return t < 0.5 ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
}

// Negative until t = kBack / (kBack + 1), about 0.63: the pull back before the move.
double InBack(double t) {
  return (kBack + 1) * t * t * t - kBack * t * t;
}
double OutBack(double t) {
  return 1 - InBack(1 - t);
}
double InOutBack(double t) {
  if (t < 0.5) return Power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
  double u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// Three oscillations per unit of time, decaying by 2^-10 over the ease.
double OutElastic(double t) {
  // At t = 0 the sine is -1, which gives 0; at t = 1 the formula leaves about 1.0005, so the exact
  // end comes from Evaluate.
  return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
}
double InElastic(double t) {
  return 1 - OutElastic(1 - t);
}
double InOutElastic(double t) {
  constexpr double kPeriod = 2 * kPi / 4.5;
  if (t < 0.5) return -std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kPeriod) / 2;
  return std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kPeriod) / 2 + 1;
}

// Four parabolic bounces of falling height.
double OutBounce(double t) {
  constexpr double kScale = 7.5625;
  constexpr double kSpan = 2.75;
  // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. Each later arc is centred on
  // its lowest point and touches 1 at both edges, so the pieces join.
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5 / kSpan;
    return kScale * t * t + 0.75;
  }
  if (t < 2.5 / kSpan) {
    t -= 2.25 / kSpan;
    return kScale * t * t + 0.9375;
  }
  t -= 2.625 / kSpan;
  return kScale * t * t + 0.984375;
}
double InBounce(double t) {
  return 1 - OutBounce(1 - t);
}
double InOutBounce(double t) {
  return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

double Shape(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return OutBack(t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutBounce(t);
  }
  return t;
}

}  // namespace

// The negated test below also turns a NaN progress into 0.
float Evaluate(Ease ease, float t) {
  // The end points are exact for every ease, so a finished tween lands exactly on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return static_cast<float>(Shape(ease, t));
}

}  // namespace engine
