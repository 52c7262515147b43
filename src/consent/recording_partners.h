#pragma once

#include "consent/partner_adapters.h"

namespace NimboUserConsent {

// Stand-ins for the mediation and analytics services until they are built: they only write
// what they were told to the service trace (NimboKit::TraceServiceCall).
class RecordingMediationConsent : public MediationConsentAdapter {
 public:
  void SetHasUserConsent(bool hasUserConsent) override;
  void SetDoNotSell(bool doNotSell) override;
};

class RecordingAnalyticsEvents : public AnalyticsEventsAdapter {
 public:
  void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
};

}  // namespace NimboUserConsent
