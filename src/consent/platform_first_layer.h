#pragma once

#include <memory>
#include <vector>

#include "consent/consent_platform.h"
#include "engine/component.h"
#include "engine/object.h"

namespace NimboUserConsent {

class SimulatedConsentPlatform;
class ConsentSwitch;

// The simulated platform's own first layer ("ConsentPlatformFirstLayer"), a sheet over the
// bottom of the screen in the platform's plain look: "AcceptAllButton", "DenyAllButton" and
// "MoreButton", which opens the choice per processor ("Processor1" ...) with "SaveButton".
class PlatformFirstLayer : public engine::Component {
 public:
  static constexpr const char* kName = "ConsentPlatformFirstLayer";

  static void Show(const std::vector<ServiceConsent>& consents,
                   std::weak_ptr<SimulatedConsentPlatform> platform);

  void AcceptAll();
  void DenyAll();
  void ShowChoices();
  void Save();

 private:
  void Build(const std::vector<ServiceConsent>& consents);
  void Close();

  std::weak_ptr<SimulatedConsentPlatform> platform_;
  engine::Ref<engine::GameObject> summary_, choices_;
  std::vector<engine::Ref<ConsentSwitch>> switches_;
};

}  // namespace NimboUserConsent
