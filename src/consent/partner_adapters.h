#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace NimboUserConsent {

// The consent flags the ad mediation service takes.
class MediationConsentAdapter {
 public:
  virtual ~MediationConsentAdapter() = default;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
};

// The analytics service's events. Callers send only with analytics consent.
class AnalyticsEventsAdapter {
 public:
  virtual ~AnalyticsEventsAdapter() = default;
  virtual void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace NimboUserConsent
