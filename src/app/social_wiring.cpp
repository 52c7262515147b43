/*
 * Connects the login button to the ads and statistics modules through a callback, so the button
 * needs no direct knowledge of the sender.
 */
#include "app/social_wiring.h"

#include "ads/ads_start.h"
#include "kit/scene_search.h"
#include "social/ps_facebook_login_button.h"
#include "social/social_start.h"
#include "stats/network_stats_sender.h"

namespace app {

void StartSocialLogin() {
  social::StartSocial(AdNetworks::RunSocialSdk());
  social::PSFacebookLoginButton::submitCustomStats = [](const identity::CustomStats& entries,
                                                        bool isNewRecord) {
    // The sender is looked up at each submission because scenes come and go; with none active, the
    // statistics are dropped.
    if (auto* sender = NimboKit::FindActiveComponent<stats::NetworkStatsSender>())
      sender->SubmitCustomStats(entries, isNewRecord);
  };
}

}  // namespace app
