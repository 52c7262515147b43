#pragma once

// Collaborators of the board that live outside the match-3 rules: the tutorial overlay, the ad
// manager, the audio manager and the popups. Each is a plain callback so that the board can be
// built and played headless without them; an unset callback does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace game {

struct BoardHooks {
  // The tutorial overlay ("Help"): its current step while a tutorial runs, nothing otherwise.
  std::function<std::optional<int32_t>()> tutorialStep;
  std::function<void()> showTutorial;        // show the next step
  std::function<void()> hideTutorial;        // a swap started
  std::function<void()> tutorialSwapUndone;  // a swap was swapped back

  // Asks the ad manager for an interstitial of this unit ("midgame"); its intervals decide.
  std::function<void(std::string_view unit)> requestInterstitial;
  // Plays a sound cue, named after the audio manager's operation ("SwapAudio", "DropAudio").
  std::function<void(std::string_view cue)> playSound;
  // Opens one of the board's popups, named after its opener field ("winPopup", "losePopup").
  std::function<void(std::string_view popup)> openPopup;
};

}  // namespace game
