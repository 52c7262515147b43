#pragma once

#include <cstdint>

namespace progress {

// The map's tutorial for a level whose popup just opened: the start-of-level booster steps of
// levels 10, 20 and 23 (nothing for the other levels, or without the map's "Help").
void ShowMapTutorial(int32_t chosenLevel);

}  // namespace progress
