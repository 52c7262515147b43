#pragma once

#include "ads/partner_sdks.h"

namespace AdNetworks {

// Reports an app activation to the social SDK. The report is personal data: it goes out only
// when consent is set and the player consented to the social SDK; otherwise nothing is sent.
// Every activation of the game goes through here.
void ReportSocialActivation(SocialSdk& sdk);

}  // namespace AdNetworks
