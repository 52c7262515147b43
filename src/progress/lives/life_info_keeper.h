#pragma once

#include "engine/component.h"

namespace progress {

// Kept across scenes from the start of a run: reads the stored lives when it is made, and
// stores them when the application pauses or quits.
class LifeInfoKeeper : public engine::Component {
 public:
  static constexpr const char* kName = "LifeInfoKeeper";

  // Made once per run (again: the one there is).
  static LifeInfoKeeper* Create();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace progress
