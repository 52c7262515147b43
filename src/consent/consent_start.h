#pragma once

namespace NimboUserConsent {

// Makes the consent controller of the run with the game's collaborators: the game's dialogs,
// the simulated consent platform the services script steers, and the recording stand-ins of
// the mediation and analytics services. It asks the geo questions from its first frame. Also
// adds the privacy buttons to the settings popups. Does nothing when it exists already.
void StartUserConsent();

// A consent dialog (the in-house ones or the platform's first layer) waits for the player.
bool IsConsentDialogShown();

}  // namespace NimboUserConsent
