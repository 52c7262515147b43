/*
 * Writes each consent flag and analytics event to the service trace as one record, marked by
 * service and call. No state is kept, so repeating a value gives another record.
 */
#include "consent/recording_partners.h"

#include "kit/service_trace.h"

namespace NimboUserConsent {

void RecordingMediationConsent::SetHasUserConsent(bool hasUserConsent) {
  NimboKit::TraceServiceCall({{"event", "service"},
                              {"service", "mediation"},
                              {"call", "setHasUserConsent"},
                              {"value", hasUserConsent}});
}

void RecordingMediationConsent::SetDoNotSell(bool doNotSell) {
  NimboKit::TraceServiceCall(
      {{"event", "service"}, {"service", "mediation"}, {"call", "setDoNotSell"}, {"value", doNotSell}});
}

// The parameters stay nested under their own key, so one called "name" cannot clash with the
// event's name.
void RecordingAnalyticsEvents::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
  NimboKit::TraceServiceCall({{"event", "service"},
                              {"service", "analytics"},
                              {"call", "logEvent"},
                              {"name", name},
                              {"parameters", parameters}});
}

}  // namespace NimboUserConsent
