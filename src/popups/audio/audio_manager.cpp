/*
 * Plays sound effects through one audio source, in two ways. PlaySingleSound checks the sound
 * switch and plays at once; PlayThrottled adds a busy flag per effect and drops repeats until
 * ClearAfterDelay resets it. The named operations only choose the clip and the route.
 * AwakeSingleton has to find or add the source first, since without one a sound is silently
 * skipped.
 */
#include "popups/audio/audio_manager.h"

#include "engine/game_object.h"
#include "popups/audio/audio_switches.h"

namespace popups {

void AudioManager::AwakeSingleton() {
  // A source assigned beforehand is kept; otherwise the object's own is reused, and one is added
  // only if it has none.
  if (!efxSource) {
    efxSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!efxSource) efxSource = gameObject()->AddComponent<engine::AudioSource>();
  }
  // The listener starts as the stored switch left it, so a run begun with the sound off is
  // as quiet as the run that switched it off.
  engine::AudioListener::SetVolume(IsSoundOn() ? 1.0f : 0.0f);
}

void AudioManager::PlaySingleSound(const std::string& clip) {
  // The switch is read on each call, so a change takes effect with the next effect played.
  if (!IsSoundOn()) return;
  if (engine::AudioSource* source = efxSource.get()) source->PlayOneShot(clip, 1);
}

// A repeat is dropped, not postponed: with delay 0.3, a call at 1.0 s plays, one at 1.1 s does
// nothing, and one at 1.4 s plays again. The flag is set even when the switch keeps the clip
// silent.
void AudioManager::PlayThrottled(bool& busy, const std::string& clip) {
  if (busy) return;
  busy = true;
  PlaySingleSound(clip);
  StartCoroutine(ClearAfterDelay(&busy));
}

// The flag is a field of this component, and the routine stops with it.
engine::Routine AudioManager::ClearAfterDelay(bool* busy) {
  // The delay is read as the wait begins, so changing it leaves waits already running as they are.
  co_await engine::WaitForSeconds{delay};
  *busy = false;
}

void AudioManager::SwapAudio() {
  PlaySingleSound(swap);
}
void AudioManager::SwapBackAudio() {
  PlaySingleSound(swapBack);
}
// Each throttled effect has its own flag, so this one does not hold back a bomb.
void AudioManager::CookieCrushAudio() {
  PlayThrottled(playingCookieCrush, cookieCrush);
}
void AudioManager::BombBreakerAudio() {
  PlayThrottled(playingBomb, bomb);
}
void AudioManager::BombExplodeAudio() {
  PlayThrottled(playingBombExplode, bombExplode);
}
void AudioManager::ColRowBreakerAudio() {
  PlayThrottled(playingColRowBreaker, colRowBreaker);
}
void AudioManager::ColRowBreakerExplodeAudio() {
  PlayThrottled(playingColRowBreakerExplode, colRowBreakerExplode);
}
void AudioManager::RainbowAudio() {
  PlayThrottled(playingRainbow, rainbow);
}
void AudioManager::RainbowExplodeAudio() {
  PlayThrottled(playingRainbowExplode, rainbowExplode);
}
void AudioManager::DropAudio() {
  PlayThrottled(playingDrop, drop);
}
void AudioManager::WaffleExplodeAudio() {
  PlayThrottled(playingWaffleExplode, waffleExplode);
}
// Not throttled: calls close together each start the clip.
void AudioManager::CollectTargetAudio() {
  PlaySingleSound(collectTarget);
}
void AudioManager::CageExplodeAudio() {
  PlayThrottled(playingCageExplode, cageExplode);
}
void AudioManager::GingerbreadExplodeAudio() {
  PlaySingleSound(gingerbreadExplode);
}
void AudioManager::GingerbreadAudio() {
  PlaySingleSound(gingerbread);
}
void AudioManager::MarshmallowExplodeAudio() {
  PlayThrottled(playingMarshmallowExplode, marshmallowExplode);
}
void AudioManager::ChocolateExplodeAudio() {
  PlayThrottled(playingChocolateExplode, chocolateExplode);
}
void AudioManager::CollectibleExplodeAudio() {
  PlaySingleSound(collectibleExplode);
}
void AudioManager::RockCandyExplodeAudio() {
  PlayThrottled(playingRockCandyExplode, rockCandyExplode);
}
// The cue "ClickAudio" leads here too.
void AudioManager::ButtonClickAudio() {
  PlaySingleSound(buttonClick);
}
void AudioManager::PopupTargetAudio() {
  PlaySingleSound(UIPopupTarget);
}
void AudioManager::PopupCompletedAudio() {
  PlaySingleSound(UIPopupCompleted);
}
void AudioManager::PopupWinAudio() {
  PlaySingleSound(UIPopupWin);
}
void AudioManager::PopupLoseAudio() {
  PlaySingleSound(UIPopupLose);
}
void AudioManager::CoinPayAudio() {
  PlaySingleSound(coinPay);
}
void AudioManager::CoinAddAudio() {
  PlaySingleSound(coinAdd);
}
void AudioManager::PopupLevelSkippedAudio() {
  PlaySingleSound(UIPopupLevelSkipped);
}
void AudioManager::PopupNoMatchesAudio() {
  PlaySingleSound(UIPopupNoMatches);
}
void AudioManager::SingleBoosterAudio() {
  PlaySingleSound(singleBooster);
}
void AudioManager::RowBoosterAudio() {
  PlaySingleSound(rowBooster);
}
void AudioManager::ColumnBoosterAudio() {
  PlaySingleSound(columnBooster);
}
void AudioManager::RainbowBoosterAudio() {
  PlaySingleSound(rainbowBooster);
}
void AudioManager::OvenBoosterAudio() {
  PlaySingleSound(ovenBooster);
}
void AudioManager::amazingAudio() {
  PlaySingleSound(amazing);
}
void AudioManager::exellentAudio() {
  PlaySingleSound(exellent);
}
void AudioManager::greatAudio() {
  PlaySingleSound(great);
}
void AudioManager::Star1Audio() {
  PlaySingleSound(star1);
}
void AudioManager::Star2Audio() {
  PlaySingleSound(star2);
}
void AudioManager::Star3Audio() {
  PlaySingleSound(star3);
}

}  // namespace popups
