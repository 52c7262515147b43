/*
 * Describes the California question as a GeoQuestion::Form, with the host and any forced answer
 * taken from the settings, and passes it on with both callbacks; nothing is kept in the object.
 */
#include "consent/request_is_california.h"

#include "backend/backend_hosts.h"
#include "consent/user_consent_settings.h"

namespace NimboUserConsent {

RequestIsCalifornia::RequestIsCalifornia(GeoQuestion::OnAnswer onConsentDataRetrieved,
                                         GeoQuestion::OnFail onFail) {
  const UserConsentSettings& settings = UserConsentSettings::i();
  GeoQuestion::Form form;
  form.url = BackendHostsSettings::i().geolocationHost + kPath;
  form.field = "isCalifornia";
  // The forced answer is JSON of the same shape as the server's, such as {"isCalifornia":false},
  // so either value can be forced.
  if (settings.isForceCaliforniaSet)
    form.forced =
        std::string("{\"isCalifornia\":") + (settings.isForceCaliforniaValue ? "true" : "false") + "}";
  form.failedLine = "Check is consents applyable failed";
  form.gaveUpLine = "Can't get data from server!";
  GeoQuestion::Ask(std::move(form), std::move(onConsentDataRetrieved), std::move(onFail));
}

}  // namespace NimboUserConsent
