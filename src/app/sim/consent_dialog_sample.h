#pragma once

#include <string>

namespace app {

// For pictures: shows the consent dialog named "GDPRPanel", "CPPAPanel" or
// "ConsentPlatformFirstLayer" over the open scene as the consent flow shows it to a first-time
// player (default texts, nothing chosen yet). False for any other name.
bool ShowConsentDialogSample(const std::string& name);

}  // namespace app
