/*
 * Gives the session its view of the game's consent state and answers the start dialog on the
 * player's behalf. The snapshot is built from the live controllers and dialogs at the moment of
 * the call. The answer is held in one process-wide variable, set while the command line is handled
 * and read whenever the session loop finds the splash still open. Answers go through the dialog's
 * own button or Accept method, so the game reacts as it would to a player.
 */
#include "app/sim/session_consent.h"

#include "consent/consent_requirements.h"
#include "consent/consent_start.h"
#include "consent/gdpr_panel.h"
#include "consent/platform_first_layer.h"
#include "consent/user_centrics_controller.h"
#include "consent/user_consent_controller.h"
#include "consent/user_consent_panel_holder.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/scene_search.h"
#include "kit/service_trace.h"

namespace app {

namespace {

using nlohmann::ordered_json;
using namespace NimboUserConsent;

// An unset value becomes null and so stays distinct from false.
ordered_json Optional(const std::optional<bool>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

// The names are tried in the order listed and the first dialog that is active and not destroyed is
// reported, so the result holds one name at most, or null.
ordered_json DialogShown() {
  for (const char* name :
       {UserConsentPanelHolder::kGdprPanel, UserConsentPanelHolder::kCppaPanel, PlatformFirstLayer::kName}) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object && object->activeInHierarchy() && !object->isDestroyed()) return name;
  }
  return nullptr;
}

// Null means there is no controller or it has no list yet, while an empty object means a list
// without entries. If a processor occurs twice, the later status replaces the earlier one.
ordered_json Processors() {
  auto* uc = NimboKit::FindActiveComponent<UserCentricsController>();
  if (!uc || !uc->Consents) return nullptr;
  ordered_json list = ordered_json::object();
  for (const ServiceConsent& consent : *uc->Consents) list[consent.dataProcessor] = consent.status;
  return list;
}

}  // namespace

ordered_json SessionConsentJson() {
  auto* controller = NimboKit::FindActiveComponent<UserConsentController>();
  // Both must exist before the queries below are made; until then the whole section is null.
  if (!controller || !UserConsentController::cp) return nullptr;
  // Any provider other than Usercentrics gets the second name below and null for its processors.
  bool platform = controller->provider == ConsentProviderType::Usercentrics;
  return {{"gdpr", Optional(ConsentRequirements::IsGdpr)},
          {"ccpa", Optional(ConsentRequirements::IsCcpa)},
          {"provider", platform ? "Usercentrics" : "TallyrunGdprConsent"},
          {"set", UserConsentController::IsConsentSet()},
          {"ads", UserConsentController::IsConsentAds()},
          {"analytics", UserConsentController::IsConsentAnalytics()},
          {"facebook", UserConsentController::IsConsentFacebook()},
          {"amazon", UserConsentController::IsConsentAmazon()},
          {"tallyrun", UserConsentController::IsConsentTallyrun()},
          {"doNotSell", UserConsentController::IsCPPAOptedOut()},
          {"ate", UserConsentController::GetAteFlagValue()},
          {"urlParameters", controller->GetConsentDataParamsUrl(false)},
          {"processors", platform ? Processors() : ordered_json(nullptr)},
          {"dialog", DialogShown()}};
}

namespace {

SessionConsentAnswer sessionAnswer = SessionConsentAnswer::AcceptAll;

// Clicks the first button of that name that is active in the hierarchy, passing over hidden ones.
// False means no such button was found and nothing was clicked.
bool Press(engine::GameObject& dialog, const char* buttonName) {
  for (engine::Button* button : dialog.GetComponentsInChildren<engine::Button>()) {
    if (button->gameObject()->name != buttonName || !button->gameObject()->activeInHierarchy()) continue;
    button->Click();
    return true;
  }
  return false;
}

}  // namespace

// Matches the exact lower-case spelling; for anything else it returns nothing, which the command
// turns into a refusal.
std::optional<SessionConsentAnswer> SessionConsentAnswerFromName(std::string_view name) {
  if (name == "accept-all") return SessionConsentAnswer::AcceptAll;
  if (name == "deny-all") return SessionConsentAnswer::DenyAll;
  if (name == "ask") return SessionConsentAnswer::Ask;
  return std::nullopt;
}

void SetSessionConsentAnswer(SessionConsentAnswer answer) {
  sessionAnswer = answer;
}

bool AnswerStartConsentDialog() {
  // With Ask the dialog stays up. The session then counts as idle while ConsentDialogWaits holds,
  // which lets the script's own taps reach it.
  if (sessionAnswer == SessionConsentAnswer::Ask) return false;
  bool accept = sessionAnswer == SessionConsentAnswer::AcceptAll;
  const char* answer = accept ? "acceptAll" : "denyAll";
  // The platform's layer is tried before the game's own panel, and when it is up the panel is not
  // looked at.
  if (engine::GameObject* layer = engine::GameObject::Find(PlatformFirstLayer::kName);
      layer && layer->activeInHierarchy() && !layer->isDestroyed()) {
    NimboKit::TraceServiceCall({{"event", "consentAnswered"}, {"by", "session"}, {"answer", answer}});
    return Press(*layer, accept ? "AcceptAllButton" : "DenyAllButton");
  }
  engine::GameObject* dialog = engine::GameObject::Find(UserConsentPanelHolder::kGdprPanel);
  if (!dialog || !dialog->activeInHierarchy() || dialog->isDestroyed()) return false;
  auto* panel = dialog->GetComponent<GDPRPanel>();
  // Without its callback the panel cannot pass an answer on, so nothing is pressed and a later
  // call can try again.
  if (!panel || !panel->_onConsent) return false;
  // Denying also goes through Accept, only with both toggles off. They are set without
  // notification so that no change handler runs before the answer is given as a whole.
  for (auto* toggle : {panel->_toggleAds.get(), panel->_toggleAnalytics.get()})
    if (toggle) toggle->SetIsOnWithoutNotify(accept);
  NimboKit::TraceServiceCall({{"event", "consentAnswered"}, {"by", "session"}, {"answer", answer}});
  panel->Accept();
  return true;
}

bool ConsentDialogWaits() {
  return NimboUserConsent::IsConsentDialogShown();
}

}  // namespace app
