#pragma once

#include <cstdint>
#include <functional>

namespace popups {

// Where the end-of-level popups lead. The app fills it; until the level map exists the popups
// lead straight into a level's play scene.
struct LevelFlow {
  // Opens the play scene of this level.
  std::function<void(int32_t level)> playLevel;

  // Calls playLevel, or logs that nothing can lead on.
  void PlayLevel(int32_t level) const;
};

}  // namespace popups
