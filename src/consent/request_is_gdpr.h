#pragma once

#include "consent/geo_question.h"

namespace NimboUserConsent {

// Asks the partner backend's user API (authenticated) whether GDPR applies to the player:
// {"useGdpr": true}. An answer without "useGdpr" fails the question at once. Constructing
// one starts it; it ends in exactly one of the two callbacks.
class RequestIsGdpr {
 public:
  static constexpr const char* kPath = "/brightloop/location/gdprState";
  static constexpr const char* kForcedAnswer = "{\"useGdpr\":true}";

  RequestIsGdpr(GeoQuestion::OnAnswer onConsentDataRetrieved, GeoQuestion::OnFail onFail);
};

}  // namespace NimboUserConsent
