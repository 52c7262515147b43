#pragma once

#include <string>
#include <vector>

namespace popups {

// Template names of the play scene's popups; an open one is named after its template with
// "(Clone)" appended ("TargetPopup(Clone)").
inline constexpr const char* kTargetPopup = "TargetPopup";
inline constexpr const char* kCompletedPopup = "CompletedPopup";
inline constexpr const char* kPlus5MovesPopup = "Plus5MovesPopup";
inline constexpr const char* kAmazingPopup = "AmazingPopup";
inline constexpr const char* kExcellentPopup = "ExcellentPopup";
inline constexpr const char* kGreatPopup = "GreatPopup";
inline constexpr const char* kWinPopup = "WinPopup";
inline constexpr const char* kLosePopup = "LosePopup";
inline constexpr const char* kNoMatchesPopup = "NoMatchesdPopup";
// The play scene's coin shop; the booster purchase popups are named in ui_booster_popup.h.
inline constexpr const char* kShopPopupPlay = "ShopPopupPlay";
// The in-level settings.
inline constexpr const char* kSettingsPopup = "SettingsPopup";

// Registers a template for each of them. Registering again replaces them with identical ones.
void RegisterPopupTemplates();
std::vector<std::string> PopupTemplateNames();

}  // namespace popups
