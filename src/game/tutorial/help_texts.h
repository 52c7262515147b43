#pragma once

// The instruction texts of the tutorial overlays, kept as data in resources/Tutorial/texts.json:
// one JSON object whose keys are overlay names ("Level 1 Step 1") and whose values are texts.

#include <string>
#include <string_view>

namespace GameHelp {

inline constexpr std::string_view kTutorialTexts = "Tutorial/texts";

// The text of the overlay, or an empty text (logged) when the file or the key is missing or bad.
std::string TutorialText(std::string_view overlayName);
// The same lookup in a given file content (none: the file is missing).
std::string TutorialTextIn(const std::string* fileText, std::string_view overlayName);

}  // namespace GameHelp
