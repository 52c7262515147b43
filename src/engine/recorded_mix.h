#pragma once

#include <vector>

#include "engine/audio.h"

namespace engine {

struct RecordedMix {
  float peak = 0;     // the loudest output sample, what the player hears (at most SoundMix::kCeiling)
  float rawPeak = 0;  // the loudest sum of the voices before the limiter (above 1 would have clipped)
  double seconds = 0;
};

// Mixes a recorded timeline again through the game's software mix, reading each clip from the
// sound resources (clips that cannot be read play nothing), until the last voice has ended.
RecordedMix RenderRecorded(const std::vector<AudioEvent>& timeline, int rate = 22050);

}  // namespace engine
