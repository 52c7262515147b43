#pragma once

namespace popups {

// The two persistent switches, as integers in the engine's preference store: 1 means on, any
// other value (or none) off. A fresh install gets both as 1 from the first-run defaults.
inline constexpr const char* kSoundOnKey = "sound_on";
inline constexpr const char* kMusicOnKey = "music_on";

bool IsSoundOn();
bool IsMusicOn();
void StoreSoundOn(bool on);
void StoreMusicOn(bool on);

}  // namespace popups
