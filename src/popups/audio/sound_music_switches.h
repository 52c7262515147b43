#pragma once

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace popups {

// The two round switches of a settings popup ("SoundButton" and "MusicButton", each with its
// icon and word), centred on `rowCentre` of the popup's panel; their components sit on `root`.
void AddSoundAndMusicSwitches(engine::GameObject& root, engine::Vector2 rowCentre);

}  // namespace popups
