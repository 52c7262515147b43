/*
 * Describes the GDPR question as an authenticated GeoQuestion::Form and passes it on with both
 * callbacks; nothing is kept in the object.
 */
#include "consent/request_is_gdpr.h"

#include "backend/backend_hosts.h"
#include "consent/user_consent_settings.h"

namespace NimboUserConsent {

RequestIsGdpr::RequestIsGdpr(GeoQuestion::OnAnswer onConsentDataRetrieved, GeoQuestion::OnFail onFail) {
  GeoQuestion::Form form;
  form.url = BackendHostsSettings::i().userBackend + kPath;
  form.isAuth = true;
  form.field = "useGdpr";
  // Forcing works in one direction only: the flag gives useGdpr true, and there is no setting here
  // for a forced false.
  if (UserConsentSettings::i().isForceGdprSet) form.forced = kForcedAnswer;
  form.missingFieldEndsAtOnce = true;
  form.failedLine = "Check is GDPR applyable failed";
  form.gaveUpLine = "Can't get GDPR from server!";
  GeoQuestion::Ask(std::move(form), std::move(onConsentDataRetrieved), std::move(onFail));
}

}  // namespace NimboUserConsent
