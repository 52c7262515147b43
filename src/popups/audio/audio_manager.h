#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace popups {

// The one sound-effect player of the process, kept across scenes. Every effect has a clip and
// an operation; effects that a cascade can fire many times in a frame are throttled: after one
// starts, the same effect stays silent for `delay` seconds. Effects play only while the stored
// "sound_on" switch is 1.
class AudioManager : public SingletonMono<AudioManager> {
 public:
  static constexpr const char* kName = "AudioManager";

  engine::Ref<engine::AudioSource> efxSource;

  // Sound resource names; the defaults are the files scripts/sounds writes into resources/Sounds.
  std::string swap = Clip("swap");
  std::string swapBack = Clip("swapBack");
  std::string cookieCrush = Clip("cookieCrush");
  std::string bomb = Clip("bomb");
  std::string bombExplode = Clip("bombExplode");
  std::string colRowBreaker = Clip("colRowBreaker");
  std::string colRowBreakerExplode = Clip("colRowBreakerExplode");
  std::string rainbow = Clip("rainbow");
  std::string rainbowExplode = Clip("rainbowExplode");
  std::string drop = Clip("drop");
  std::string coinPay = Clip("coinPay");
  std::string coinAdd = Clip("coinAdd");
  std::string UIPopupLevelSkipped = Clip("UIPopupLevelSkipped");
  std::string waffleExplode = Clip("waffleExplode");
  std::string collectTarget = Clip("collectTarget");
  std::string cageExplode = Clip("cageExplode");
  std::string gingerbreadExplode = Clip("gingerbreadExplode");
  std::string gingerbread = Clip("gingerbread");
  std::string marshmallowExplode = Clip("marshmallowExplode");
  std::string collectibleExplode = Clip("collectibleExplode");
  std::string chocolateExplode = Clip("chocolateExplode");
  std::string rockCandyExplode = Clip("rockCandyExplode");
  std::string amazing = Clip("amazing");
  std::string exellent = Clip("exellent");
  std::string great = Clip("great");
  std::string star1 = Clip("star1");
  std::string star2 = Clip("star2");
  std::string star3 = Clip("star3");
  std::string buttonClick = Clip("buttonClick");
  std::string UIPopupTarget = Clip("UIPopupTarget");
  std::string UIPopupCompleted = Clip("UIPopupCompleted");
  std::string UIPopupWin = Clip("UIPopupWin");
  std::string UIPopupLose = Clip("UIPopupLose");
  std::string UIPopupNoMatches = Clip("UIPopupNoMatches");
  std::string singleBooster = Clip("singleBooster");
  std::string rowBooster = Clip("rowBooster");
  std::string columnBooster = Clip("columnBooster");
  std::string rainbowBooster = Clip("rainbowBooster");
  std::string ovenBooster = Clip("ovenBooster");

  bool playingCookieCrush = false;
  bool playingBomb = false;
  bool playingBombExplode = false;
  bool playingColRowBreaker = false;
  bool playingColRowBreakerExplode = false;
  bool playingRainbow = false;
  bool playingRainbowExplode = false;
  bool playingDrop = false;
  bool playingWaffleExplode = false;
  bool playingCageExplode = false;
  bool playingMarshmallowExplode = false;
  bool playingChocolateExplode = false;
  bool playingRockCandyExplode = false;

  float delay = 0.3f;

  // The resource name of a clip file under resources/Sounds ("swap" -> "Sounds/swap").
  static std::string Clip(std::string_view file) { return "Sounds/" + std::string(file); }
  // Every clip field by its name, in declaration order.
  std::vector<std::pair<std::string_view, std::string*>> ClipFields();

  // Plays the cue the board or a popup names: an operation ("SwapAudio") or a clip field
  // ("singleBooster"). An unknown cue is logged once and plays nothing; false then.
  bool PlayCue(std::string_view cue);
  static bool IsKnownCue(std::string_view cue);

  // Plays the clip once over whatever is playing, unless the sound switch is off.
  void PlaySingleSound(const std::string& clip);

  void SwapAudio();
  void SwapBackAudio();
  void CookieCrushAudio();
  void BombBreakerAudio();
  void BombExplodeAudio();
  void ColRowBreakerAudio();
  void ColRowBreakerExplodeAudio();
  void RainbowAudio();
  void RainbowExplodeAudio();
  void DropAudio();
  void WaffleExplodeAudio();
  void CollectTargetAudio();
  void CageExplodeAudio();
  void GingerbreadExplodeAudio();
  void GingerbreadAudio();
  void MarshmallowExplodeAudio();
  void ChocolateExplodeAudio();
  void CollectibleExplodeAudio();
  void RockCandyExplodeAudio();
  void ButtonClickAudio();
  void PopupTargetAudio();
  void PopupCompletedAudio();
  void PopupWinAudio();
  void PopupLoseAudio();
  void CoinPayAudio();
  void CoinAddAudio();
  void PopupLevelSkippedAudio();
  void PopupNoMatchesAudio();
  void SingleBoosterAudio();
  void RowBoosterAudio();
  void ColumnBoosterAudio();
  void RainbowBoosterAudio();
  void OvenBoosterAudio();
  void amazingAudio();
  void exellentAudio();
  void greatAudio();
  void Star1Audio();
  void Star2Audio();
  void Star3Audio();

 protected:
  void AwakeSingleton() override;

 private:
  // Plays the clip unless `busy`; then keeps `busy` set for `delay` seconds.
  void PlayThrottled(bool& busy, const std::string& clip);
  engine::Routine ClearAfterDelay(bool* busy);
};

}  // namespace popups
