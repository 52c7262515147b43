#pragma once

// The instruction texts of the tutorial overlays, kept as data in resources/Tutorial/texts.json:
// one JSON object whose keys are overlay names ("Level 1 Step 1") and whose values are texts.

#include <string>
#include <string_view>

namespace GameHelp {

inline constexpr std::string_view kTutorialTexts = "Tutorial/texts";

// The localization key of an overlay's text ("Level 10 Begin Step 1" ->
// "txt_tutorial_level_10_begin_step_1").
std::string TutorialTextKey(std::string_view overlayName);
// The text of the overlay in the player's language; the file's text when the string table lacks
// the key; an empty text (logged) when both lack it.
std::string TutorialText(std::string_view overlayName);
// The same lookup in a given file content (none: the file is missing).
std::string TutorialTextIn(const std::string* fileText, std::string_view overlayName);

}  // namespace GameHelp
