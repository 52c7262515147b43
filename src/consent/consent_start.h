#pragma once

#include <memory>

#include "consent/partner_adapters.h"

namespace NimboUserConsent {

// Makes the consent controller of the run with the game's collaborators: the game's dialogs,
// the simulated consent platform the services script steers, the mediation service it tells of
// every change (`mediation`; none: a recording stand-in) and the recording stand-in of the
// analytics service. It asks the geo questions from its first frame. Also adds the privacy
// buttons to the settings popups. Does nothing when it exists already.
void StartUserConsent(std::shared_ptr<MediationConsentAdapter> mediation = nullptr);

// A consent dialog (the in-house ones or the platform's first layer) waits for the player.
bool IsConsentDialogShown();

}  // namespace NimboUserConsent
