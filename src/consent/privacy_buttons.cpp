/*
 * Adds two privacy buttons to a settings panel and shows each only while its law is known to
 * apply. AddPrivacyButtons builds the row and attaches two watcher components to it, each pointing
 * at one button. The watchers poll ConsentRequirements on a timer, so a requirement learned while
 * the panel is open still takes effect.
 */
#include "consent/privacy_buttons.h"

#include <utility>

#include "consent/consent_requirements.h"
#include "consent/consent_widgets.h"
#include "consent/user_consent_controller.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/ui/interface_parts.h"
#include "localization/localizators.h"
#include "popups/player_texts.h"

namespace NimboUserConsent {

namespace {

template <class B>
void Tick(B& button) {
  // The timer starts at the full interval, so the first Update refreshes at once. Later it
  // restarts from 0 and drops any excess: with frames of 0.25 s, a refresh comes every second
  // frame, 0.5 s apart.
  button.timer += engine::Time::deltaTime();
  if (button.timer < B::time) return;
  button.timer = 0;
  button.UpdatePanel();
}

void Show(engine::GameObject* panel, const std::optional<bool>& applies) {
  // An empty optional does not equal true, so the button stays hidden while the answer is unknown.
  if (panel) panel->SetActive(applies == true);
}

}  // namespace

void GDPRButton::Start() {
  UpdatePanel();
}
void GDPRButton::Update() {
  Tick(*this);
}
void GDPRButton::UpdatePanel() {
  Show(panel.get(), ConsentRequirements::IsGdpr);
}

void CPPAButton::Start() {
  UpdatePanel();
}
void CPPAButton::Update() {
  Tick(*this);
}
void CPPAButton::UpdatePanel() {
  Show(panel.get(), ConsentRequirements::IsCcpa);
}

void AddPrivacyButtons(engine::Transform& panel, float panelWidth, float rowY) {
  // The holder keeps updating while its buttons are hidden.
  engine::GameObject* row = game::AddChild("PrivacyButtons", panel, {0, rowY});
  // For a width of 400 the centres are -90 and 90 and each button is 170 wide, which leaves a gap
  // of 10 between them.
  float half = panelWidth / 4;
  engine::Button* privacy =
      AddLinkButton("PrivacyButton", row->transform(), popups::PlayerText("txt_privacy"), 19, {-half + 10, 0},
                    {panelWidth / 2 - 30, 32}, [] {
                      // The controller is looked up at each tap, so the panel can be built before
                      // one exists; a tap without one does nothing.
                      if (auto* controller = UserConsentController::instance())
                        controller->OnClickPrivacyButton();
                    });
  engine::Button* doNotSell =
      AddLinkButton("DoNotSellButton", row->transform(), popups::PlayerText("txt_do_not_sell"), 19,
                    {half - 10, 0}, {panelWidth / 2 - 30, 32}, [] {
                      if (auto* controller = UserConsentController::instance())
                        controller->OnClickCPPAButton();
                    });
  // Their words follow a language chosen in the same popup at once.
  for (auto [button, key] : {std::pair{privacy, "txt_privacy"}, std::pair{doNotSell, "txt_do_not_sell"}}) {
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
      NimboLocalization::LocalizeText(*label, key);
  }
  row->AddComponent<GDPRButton>()->panel = privacy->gameObject();
  row->AddComponent<CPPAButton>()->panel = doNotSell->gameObject();
}

}  // namespace NimboUserConsent
