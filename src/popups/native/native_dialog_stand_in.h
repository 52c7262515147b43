#pragma once

namespace popups {

// Draws the simulated native boxes that wait for the player as a plain dialog of ours on the
// scene's canvas ("NativePopup(Clone)": title, message, one button per choice), so a person in
// the window (or a screenshot) sees and answers them.
void UseNativeDialogStandIn();

}  // namespace popups
