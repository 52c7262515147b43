#pragma once

#include "consent/consent_panels.h"

namespace engine {
class GameObject;
}

namespace NimboUserConsent {

class GDPRPanel;
class CPPAPanel;

// The game's consent dialogs as popups over whatever scene is open, in the game's art and the
// player's language. Each show builds the dialog afresh under the scene's canvas.
class UserConsentPanelHolder : public ConsentPanels {
 public:
  static constexpr const char* kGdprPanel = "GDPRPanel";
  static constexpr const char* kCppaPanel = "CPPAPanel";

  void ShowGdprPanel(const GdprData& texts, OnConsent onConsent, OnPage onPage) override;
  void ShowCppaPanel(bool currentState, OnDoNotSell onChange) override;

  static GDPRPanel* BuildGdprPanel();
  static CPPAPanel* BuildCppaPanel();
};

}  // namespace NimboUserConsent
