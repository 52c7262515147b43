/*
 * Puts the prize marks around the wheel again on every update, from the wheel's present angle.
 */
#include "progress/rewards/wheel_prize_layout.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"

namespace progress {

void WheelPrizeLayout::Place() {
  engine::GameObject* face = wheel.get();
  float turned = face ? face->transform().localEulerZ : 0;  // counter-clockwise
  for (const Mark& mark : marks) {
    engine::GameObject* object = mark.object.get();
    if (!object) continue;
    // Sector 3 at rest gives 90 degrees, so sine 1 and cosine 0 place it at the right. After a 90
    // degree counter-clockwise turn it gives 0, the top.
    float clockwise = (30.0f * static_cast<float>(mark.sector) - turned) * std::numbers::pi_v<float> / 180;
    object->transform().localPosition = {mark.radius * std::sin(clockwise), mark.radius * std::cos(clockwise),
                                         0};
  }
}

}  // namespace progress
