#pragma once

namespace app {

// The review prompt and the native pop-ups, kept across scenes: the win popup's review check
// goes to the prompt, and boxes waiting for the player are drawn as our own dialog.
void CreateRateUsAndNativePopups();

// The popup name under which `crumblix-sim screenshot` shows a sample native box, so its
// stand-in can be looked at.
inline constexpr const char* kNativePopupSample = "NativePopup";
void ShowSampleNativePopup();

}  // namespace app
