/*
 * Fills in the audio defaults when the component awakes, then on the first start of the run
 * launches a routine that logs after a delay.
 */
#include "kit/prefs/initial_player_prefs.h"

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/routine.h"

namespace {
engine::Routine ShowSubLater(InitialPlayerPrefs* owner) {
  co_await engine::WaitForSeconds{2};
  owner->ShowSub();  // the routine stops with its owner, so the owner is alive here
}
}  // namespace

void InitialPlayerPrefs::Awake() {
  // The HasKey test protects a saved 0, so a player who turned music off keeps it off.
  if (!engine::PlayerPrefs::HasKey("music_on")) engine::PlayerPrefs::SetInt("music_on", 1);
  if (!engine::PlayerPrefs::HasKey("sound_on")) engine::PlayerPrefs::SetInt("sound_on", 1);
}

void InitialPlayerPrefs::Start() {
  if (HasShown) return;
  HasShown = true;
  StartCoroutine(ShowSubLater(this));
}

void InitialPlayerPrefs::ShowSub() {
  engine::Debug::Log("ShowSub");
}
