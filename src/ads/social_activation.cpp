/*
 * Asks the consent controller anew at each call; an activation without consent is dropped, not
 * kept for later.
 */
#include "ads/social_activation.h"

#include "consent/user_consent_controller.h"

namespace AdNetworks {

void ReportSocialActivation(SocialSdk& sdk) {
  using NimboUserConsent::UserConsentController;
  if (UserConsentController::IsConsentSet() && UserConsentController::IsConsentFacebook()) sdk.ActivateApp();
}

}  // namespace AdNetworks
