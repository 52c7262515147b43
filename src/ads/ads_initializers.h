#pragma once

#include <string>

namespace AdNetworks {

// One gate of the service start-up chain.
class IAdNetworksManagerInitializer {
 public:
  virtual ~IAdNetworksManagerInitializer() = default;
  virtual void Init() = 0;
  virtual bool IsReady() const = 0;
};

class AdNetworksManagerInitializerBase : public IAdNetworksManagerInitializer {
 public:
  bool IsReady() const override { return _isReady; }

 protected:
  void ConditionsMet() { _isReady = true; }
  static void Log(const std::string& message);

 private:
  bool _isReady = false;
};

// The VPN gate: until the VPN check lands it reports "no VPN" and opens at once; the manager's
// allow-check asks the same answer.
class AdNetworksManagerVpnInitializer : public AdNetworksManagerInitializerBase {
 public:
  void Init() override;
};

// The consent gate: opens once consent is set.
class AdNetworksGDPRInitializer : public AdNetworksManagerInitializerBase {
 public:
  void Init() override;
};

}  // namespace AdNetworks
