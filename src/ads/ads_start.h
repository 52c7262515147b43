#pragma once

#include <memory>

#include "ads/simulated_mediation_service.h"
#include "ads/simulated_partner_sdks.h"

namespace AdNetworks {

// The mediation service of the run, made from the services script's "ads" section on first
// use: the consent controller tells it its flags, the ad manager shows its ads.
std::shared_ptr<SimulatedMediationService> RunMediationService();

// The social SDK of the run, made from the services script's "social" section on first use:
// the service start-up activates it, the social part of the game logs in and shares with it.
std::shared_ptr<SimulatedSocialSdk> RunSocialSdk();

// Makes the ad manager, its companion and the service start-up chain with the simulated SDKs,
// and puts the manager behind the popups' rewarded videos. Call after consent is started.
// Does nothing when they exist already.
void StartAds();

}  // namespace AdNetworks
