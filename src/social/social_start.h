#pragma once

#include <memory>

#include "ads/partner_sdks.h"

namespace social {

// Makes the social login controller with the run's social SDK and connects the shop's login
// offer and the win popup's share button to it. Once per run.
void StartSocial(std::shared_ptr<AdNetworks::SocialSdk> sdk);

}  // namespace social
