// The cue names the board and the popups play, and what each one plays.
#include <array>
#include <set>
#include <string>

#include "engine/debug.h"
#include "popups/audio/audio_manager.h"

namespace popups {

namespace {

// Ties a cue to a member function, so a cue played by operation name keeps that operation's
// throttling.
struct OperationCue {
  std::string_view cue;
  void (AudioManager::*play)();
};

// The strings are what callers pass, independent of the method names: renaming a method leaves its
// cue valid, while changing a string here makes the old cue unknown. A new operation needs a row
// before PlayCue can reach it.
constexpr auto kOperations = std::to_array<OperationCue>({
    {"SwapAudio", &AudioManager::SwapAudio},
    {"SwapBackAudio", &AudioManager::SwapBackAudio},
    {"CookieCrushAudio", &AudioManager::CookieCrushAudio},
    {"BombBreakerAudio", &AudioManager::BombBreakerAudio},
    {"BombExplodeAudio", &AudioManager::BombExplodeAudio},
    {"ColRowBreakerAudio", &AudioManager::ColRowBreakerAudio},
    {"ColRowBreakerExplodeAudio", &AudioManager::ColRowBreakerExplodeAudio},
    {"RainbowAudio", &AudioManager::RainbowAudio},
    {"RainbowExplodeAudio", &AudioManager::RainbowExplodeAudio},
    {"DropAudio", &AudioManager::DropAudio},
    {"WaffleExplodeAudio", &AudioManager::WaffleExplodeAudio},
    {"CollectTargetAudio", &AudioManager::CollectTargetAudio},
    {"CageExplodeAudio", &AudioManager::CageExplodeAudio},
    {"GingerbreadExplodeAudio", &AudioManager::GingerbreadExplodeAudio},
    {"GingerbreadAudio", &AudioManager::GingerbreadAudio},
    {"MarshmallowExplodeAudio", &AudioManager::MarshmallowExplodeAudio},
    {"ChocolateExplodeAudio", &AudioManager::ChocolateExplodeAudio},
    {"CollectibleExplodeAudio", &AudioManager::CollectibleExplodeAudio},
    {"RockCandyExplodeAudio", &AudioManager::RockCandyExplodeAudio},
    {"ButtonClickAudio", &AudioManager::ButtonClickAudio},
    {"PopupTargetAudio", &AudioManager::PopupTargetAudio},
    {"PopupCompletedAudio", &AudioManager::PopupCompletedAudio},
    {"PopupWinAudio", &AudioManager::PopupWinAudio},
    {"PopupLoseAudio", &AudioManager::PopupLoseAudio},
    {"CoinPayAudio", &AudioManager::CoinPayAudio},
    {"CoinAddAudio", &AudioManager::CoinAddAudio},
    {"PopupLevelSkippedAudio", &AudioManager::PopupLevelSkippedAudio},
    {"PopupNoMatchesAudio", &AudioManager::PopupNoMatchesAudio},
    {"SingleBoosterAudio", &AudioManager::SingleBoosterAudio},
    {"RowBoosterAudio", &AudioManager::RowBoosterAudio},
    {"ColumnBoosterAudio", &AudioManager::ColumnBoosterAudio},
    {"RainbowBoosterAudio", &AudioManager::RainbowBoosterAudio},
    {"OvenBoosterAudio", &AudioManager::OvenBoosterAudio},
    {"amazingAudio", &AudioManager::amazingAudio},
    {"exellentAudio", &AudioManager::exellentAudio},
    {"greatAudio", &AudioManager::greatAudio},
    {"Star1Audio", &AudioManager::Star1Audio},
    {"Star2Audio", &AudioManager::Star2Audio},
    {"Star3Audio", &AudioManager::Star3Audio},
    // The boosters' click sound.
    {"ClickAudio", &AudioManager::ButtonClickAudio},
});

// Holds a pointer to the member, not the text, so a clip name changed at run time is the one that
// plays.
struct ClipField {
  std::string_view name;
  std::string AudioManager::*clip;
};

// The rows follow the declaration order of the fields in the class, which ClipFields passes on to
// its callers. Keep both in step when adding a clip.
constexpr auto kClipFields = std::to_array<ClipField>({
    {"swap", &AudioManager::swap},
    {"swapBack", &AudioManager::swapBack},
    {"cookieCrush", &AudioManager::cookieCrush},
    {"bomb", &AudioManager::bomb},
    {"bombExplode", &AudioManager::bombExplode},
    {"colRowBreaker", &AudioManager::colRowBreaker},
    {"colRowBreakerExplode", &AudioManager::colRowBreakerExplode},
    {"rainbow", &AudioManager::rainbow},
    {"rainbowExplode", &AudioManager::rainbowExplode},
    {"drop", &AudioManager::drop},
    {"coinPay", &AudioManager::coinPay},
    {"coinAdd", &AudioManager::coinAdd},
    {"UIPopupLevelSkipped", &AudioManager::UIPopupLevelSkipped},
    {"waffleExplode", &AudioManager::waffleExplode},
    {"collectTarget", &AudioManager::collectTarget},
    {"cageExplode", &AudioManager::cageExplode},
    {"gingerbreadExplode", &AudioManager::gingerbreadExplode},
    {"gingerbread", &AudioManager::gingerbread},
    {"marshmallowExplode", &AudioManager::marshmallowExplode},
    {"collectibleExplode", &AudioManager::collectibleExplode},
    {"chocolateExplode", &AudioManager::chocolateExplode},
    {"rockCandyExplode", &AudioManager::rockCandyExplode},
    {"amazing", &AudioManager::amazing},
    {"exellent", &AudioManager::exellent},
    {"great", &AudioManager::great},
    {"star1", &AudioManager::star1},
    {"star2", &AudioManager::star2},
    {"star3", &AudioManager::star3},
    {"buttonClick", &AudioManager::buttonClick},
    {"UIPopupTarget", &AudioManager::UIPopupTarget},
    {"UIPopupCompleted", &AudioManager::UIPopupCompleted},
    {"UIPopupWin", &AudioManager::UIPopupWin},
    {"UIPopupLose", &AudioManager::UIPopupLose},
    {"UIPopupNoMatches", &AudioManager::UIPopupNoMatches},
    {"singleBooster", &AudioManager::singleBooster},
    {"rowBooster", &AudioManager::rowBooster},
    {"columnBooster", &AudioManager::columnBooster},
    {"rainbowBooster", &AudioManager::rainbowBooster},
    {"ovenBooster", &AudioManager::ovenBooster},
});

// A linear search for an exact, case-sensitive match: "SwapAudio" is found, "swapAudio" is not.
// The result points into the constant table, so it stays valid for the whole run.
const OperationCue* FindOperation(std::string_view cue) {
  for (const OperationCue& entry : kOperations) {
    if (entry.cue == cue) return &entry;
  }
  return nullptr;
}

// No name is in both tables, so the order in which the two are searched does not change what a cue
// plays.
const ClipField* FindClipField(std::string_view name) {
  for (const ClipField& entry : kClipFields) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// A cue nobody maps is a slip in the calling code; saying so once is enough.
void ReportUnknownOnce(std::string_view cue) {
  // Shared by all calls for the life of the process. It stores copies, because the text behind a
  // string_view may be gone after the call.
  static std::set<std::string, std::less<>> reported;
  // emplace reports false in second when the cue is already in the set, which ends every repeat
  // here.
  if (!reported.emplace(cue).second) return;
  engine::Debug::LogWarning("AudioManager: no sound for the cue '" + std::string(cue) + "'");
}

}  // namespace

// The pointers lead to this manager's own strings: writing through one changes what later cues
// play, and none may be used after the manager is gone.
std::vector<std::pair<std::string_view, std::string*>> AudioManager::ClipFields() {
  std::vector<std::pair<std::string_view, std::string*>> fields;
  fields.reserve(kClipFields.size());
  // Applies the member pointer to this object; for the first row the pair is "swap" and the
  // address of this->swap.
  for (const ClipField& entry : kClipFields) fields.emplace_back(entry.name, &(this->*entry.clip));
  return fields;
}

// Only looks the cue up, without playing or logging, so it needs no manager and can check names in
// advance.
bool AudioManager::IsKnownCue(std::string_view cue) {
  return FindOperation(cue) != nullptr || FindClipField(cue) != nullptr;
}

// The two kinds of name can differ in effect: "RainbowExplodeAudio" goes through the throttle,
// while "rainbowExplode" plays the same clip on each call.
bool AudioManager::PlayCue(std::string_view cue) {
  if (const OperationCue* operation = FindOperation(cue)) {
    (this->*operation->play)();
    // True means the cue is known, not that it was heard: the switch or the throttle may have kept
    // it silent.
    return true;
  }
  // The board plays a few clips directly by their field name ("singleBooster").
  if (const ClipField* field = FindClipField(cue)) {
    // Goes straight to PlaySingleSound, so no busy flag is checked or set.
    PlaySingleSound(this->*field->clip);
    return true;
  }
  // Reached only when neither table has the cue; repeats return false too, but without another
  // warning.
  ReportUnknownOnce(cue);
  return false;
}

}  // namespace popups
