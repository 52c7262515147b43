#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace progress {

// The map's life bar (the object "LifeBar"): counts the recovery time while the map is shown
// and shows the lives and the time until the next one.
class Life : public engine::Component {
 public:
  float oneLifeRecoveryTime = 0;
  bool runTimer = false;  // lives are missing and the timer counts
  engine::Ref<engine::Text> lifeText, timerText;

  void AddLife(int32_t lives);
  void ReduceLife();
  // Counts the time since the values were last true; true while lives are missing.
  bool CheckRecoveryTime();
  void CalculateTimer(float elapsed);

  void Start() override;
  void Update() override;

 private:
  void ShowValues();
};

}  // namespace progress
