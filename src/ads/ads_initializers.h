#pragma once

#include <memory>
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

// The VPN gate: opens once the VPN check has passed; the manager's allow-check asks the check's
// current answer, so ads stop again while a later check runs.
class AdNetworksManagerVpnInitializer : public AdNetworksManagerInitializerBase {
 public:
  void Init() override;

 private:
  // The check may pass after this gate is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The consent gate: opens once consent is set.
class AdNetworksGDPRInitializer : public AdNetworksManagerInitializerBase {
 public:
  void Init() override;
};

}  // namespace AdNetworks
