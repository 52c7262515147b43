#pragma once

#include <functional>
#include <string>

#include "ads/simulated_social_script.h"

namespace AdNetworks {

// The window's stand-in for the social network's login screen: the person at the window picks
// how the login ends (log in as the test user, cancel, fail).
void ShowSocialLoginSheet(std::function<void(SimulatedSocialScript::Outcome)> answer);

// For pictures: shows the sheet named "SocialLoginSheet" over the open scene. False for any other name.
bool ShowSocialLoginSheetSample(const std::string& name);

// Makes every login of the run's simulated social SDK ask at the sheet.
void UseSocialLoginSheet();

}  // namespace AdNetworks
