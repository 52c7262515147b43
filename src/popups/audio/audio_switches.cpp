#include "popups/audio/audio_switches.h"

#include "engine/player_prefs.h"

namespace popups {

bool IsSoundOn() {
  return engine::PlayerPrefs::GetInt(kSoundOnKey) == 1;
}

bool IsMusicOn() {
  return engine::PlayerPrefs::GetInt(kMusicOnKey) == 1;
}

void StoreSoundOn(bool on) {
  engine::PlayerPrefs::SetInt(kSoundOnKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();  // a switch the player flipped survives a crash too
}

void StoreMusicOn(bool on) {
  engine::PlayerPrefs::SetInt(kMusicOnKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace popups
