#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace identity {

// The device's network interface names (on a phone: the platform's interface list).
class NetworkInterfaces {
 public:
  virtual ~NetworkInterfaces() = default;
  virtual std::vector<std::string> Names() = 0;
};

// The interface list without a device, from the services script's section "networkInterfaces":
// {"names": ["wlan0", "tun0"]}; without one a phone on Wi-Fi and no VPN.
class SimulatedNetworkInterfaces : public NetworkInterfaces {
 public:
  static constexpr const char* kSection = "networkInterfaces";

  static std::shared_ptr<SimulatedNetworkInterfaces> FromSection(const nlohmann::json& section,
                                                                 std::vector<std::string>* problems);
  std::vector<std::string> Names() override { return names; }

  std::vector<std::string> names{"lo", "wlan0"};
};

}  // namespace identity
