/*
 * Wires up user consent for the run and tells whether a consent dialog is on screen.
 * StartUserConsent hooks the privacy buttons into the settings popups, hands the platform and the
 * collaborators to their controllers, and creates the consent controller last, so that everything
 * is in place by then.
 */
#include "consent/consent_start.h"

#include <memory>
#include <utility>

#include "consent/platform_first_layer.h"
#include "consent/privacy_buttons.h"
#include "consent/recording_partners.h"
#include "consent/simulated_consent_platform.h"
#include "consent/user_centrics_controller.h"
#include "consent/user_consent_controller.h"
#include "consent/user_consent_panel_holder.h"
#include "engine/game_object.h"
#include "kit/scene_search.h"
#include "kit/services_script.h"
#include "popups/settings_extras.h"

namespace NimboUserConsent {

void StartUserConsent(std::shared_ptr<MediationConsentAdapter> mediation) {
  popups::SetSettingsExtras([](engine::Transform& panel, engine::Vector2 size, engine::Vector2 row) {
    AddPrivacyButtons(panel, size.x, row.y);
  });
  // Only what follows is skipped on a repeated call; the settings hook above is set each time.
  if (NimboKit::FindActiveComponent<UserConsentController>()) return;
  const nlohmann::json& section =
      NimboKit::ServicesScript::Current().Section(SimulatedConsentPlatformScript::kSection);
  UserCentricsController::SetPlatform(
      std::make_shared<SimulatedConsentPlatform>(SimulatedConsentPlatformScript::Read(section, nullptr)));
  if (!mediation) mediation = std::make_shared<RecordingMediationConsent>();
  UserConsentController::SetCollaborators({.mediation = std::move(mediation),
                                           .analytics = std::make_shared<RecordingAnalyticsEvents>(),
                                           .panels = std::make_shared<UserConsentPanelHolder>()});
  UserConsentController::instance();
}

// Looks the dialogs up by object name, so the names must match those the dialogs are created with.
// A dialog that is inactive in the hierarchy or already destroyed does not count.
bool IsConsentDialogShown() {
  for (const char* name :
       {UserConsentPanelHolder::kGdprPanel, UserConsentPanelHolder::kCppaPanel, PlatformFirstLayer::kName}) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object && object->activeInHierarchy() && !object->isDestroyed()) return true;
  }
  return false;
}

}  // namespace NimboUserConsent
