#pragma once

#include "consent/geo_question.h"

namespace NimboUserConsent {

// Asks the geolocation function (without authentication) whether the player is in
// California: {"isCalifornia": false}. An answer without "isCalifornia" is a failed pass and
// is retried. Constructing one starts it; it ends in exactly one of the two callbacks.
class RequestIsCalifornia {
 public:
  static constexpr const char* kPath = "/ip-handler";

  RequestIsCalifornia(GeoQuestion::OnAnswer onConsentDataRetrieved, GeoQuestion::OnFail onFail);
};

}  // namespace NimboUserConsent
