#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "stats/messaging_service.h"

namespace stats {

// The services script's section "messaging": the token the service hands out and after how
// many seconds of game time, or a failure:
//   {"token": "…", "delay": 0.5}   {"fail": true}
// Without the section a made-up token comes at once. Each request and listener set-up is
// written to the service trace (never the token itself).
inline constexpr const char* kMessagingSection = "messaging";

class SimulatedMessagingService : public MessagingService {
 public:
  SimulatedMessagingService(const nlohmann::json& section, std::vector<std::string>* problems);

  std::shared_ptr<const TokenTask> GetTokenAsync() override;
  void SetListeners(std::function<void(const std::string&)> onTokenReceived,
                    std::function<void(const std::string&, const std::string&)> onMessageReceived) override;

  int tokenRequests() const { return tokenRequests_; }
  bool listening() const { return static_cast<bool>(onTokenReceived_); }

 private:
  std::string token_ = "sim-registration-token";
  double delaySeconds_ = 0;
  bool fail_ = false;
  int tokenRequests_ = 0;
  std::function<void(const std::string&)> onTokenReceived_;
  std::function<void(const std::string&, const std::string&)> onMessageReceived_;
};

// Keeps whether collection is on and writes each change to the service trace.
class SimulatedCrashReporting : public CrashReportingService {
 public:
  void SetCollectionEnabled(bool enabled) override;
  bool collecting() const { return collecting_; }

 private:
  bool collecting_ = false;
};

}  // namespace stats
