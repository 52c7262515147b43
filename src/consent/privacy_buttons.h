#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace NimboUserConsent {

// The privacy-settings button ("PrivacyButton"): shown only while GDPR applies; opens the
// provider's consent dialog. Looks again every 0.3 s.
class GDPRButton : public engine::Component {
 public:
  static constexpr float time = 0.3f;
  engine::Ref<engine::GameObject> panel;  // shown or hidden
  float timer = 0.3f;

  void Start() override;
  void Update() override;
  void UpdatePanel();
};

// The do-not-sell button ("DoNotSellButton"): shown only for Californian players.
class CPPAButton : public engine::Component {
 public:
  static constexpr float time = 0.3f;
  engine::Ref<engine::GameObject> panel;
  float timer = 0.3f;

  void Start() override;
  void Update() override;
  void UpdatePanel();
};

// Adds both buttons side by side at `rowCentre` of a settings panel.
void AddPrivacyButtons(engine::Transform& panel, float panelWidth, float rowY);

}  // namespace NimboUserConsent
