#pragma once

#include <functional>

#include "consent/consent_widgets.h"
#include "engine/component.h"
#include "engine/object.h"

namespace NimboUserConsent {

// The do-not-sell dialog ("CPPAPanel"): one switch that tells its change at once, and
// "CloseButton".
class CPPAPanel : public engine::Component {
 public:
  engine::Ref<ConsentSwitch> _toggleAnalytics;  // the do-not-sell switch
  std::function<void(bool)> _callback;
  bool _state = false;

  bool ToggleState() const { return _state; }
  void ShowPanel(std::function<void(bool)> callback, bool currentState);
  void OnToggle(bool value);
  void Close();
};

}  // namespace NimboUserConsent
