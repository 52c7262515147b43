/*
 * Runs the do-not-sell dialog, passing each toggle on to the callback given when it was shown.
 */
#include "consent/cppa_panel.h"

#include "engine/game_object.h"
#include "popups/popup.h"

namespace NimboUserConsent {

void CPPAPanel::ShowPanel(std::function<void(bool)> callback, bool currentState) {
  _callback = std::move(callback);
  gameObject()->SetActive(true);
  _state = currentState;
  if (_toggleAnalytics) _toggleAnalytics->SetIsOnWithoutNotify(currentState);
}

void CPPAPanel::OnToggle(bool value) {
  _state = value;
  if (_callback) _callback(value);
}

void CPPAPanel::Close() {
  // Dropped first, so that a toggle during closing reports nothing. Without a Popup component the
  // object is merely hidden.
  _callback = nullptr;
  if (auto* popup = gameObject()->GetComponent<popups::Popup>()) return popup->Close();
  gameObject()->SetActive(false);
}

}  // namespace NimboUserConsent
