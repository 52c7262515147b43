#pragma once

#include "engine/component.h"

// Writes the first-run defaults of the audio switches: "music_on" and "sound_on" are 1 (on)
// unless the store already holds them.
class InitialPlayerPrefs : public engine::Component {
 public:
  void Awake() override;
  // The first time in the run, schedules ShowSub two seconds (game time) later.
  void Start() override;
  // Only writes "ShowSub" to the engine's information log.
  void ShowSub();

  static inline bool HasShown = false;
};
