/*
 * Picks a consent dialog by name and shows it with callbacks that do nothing, since the sample is
 * there to be looked at.
 */
#include "app/sim/consent_dialog_sample.h"

#include "consent/gdpr_data.h"
#include "consent/platform_first_layer.h"
#include "consent/simulated_consent_platform_script.h"
#include "consent/user_consent_panel_holder.h"

namespace app {

bool ShowConsentDialogSample(const std::string& name) {
  using namespace NimboUserConsent;
  UserConsentPanelHolder panels;
  if (name == UserConsentPanelHolder::kGdprPanel) {
    panels.ShowGdprPanel(
        GdprData::Defaults(), [](bool, bool) {}, [](int) {});
  } else if (name == UserConsentPanelHolder::kCppaPanel) {
    panels.ShowCppaPanel(false, [](bool) {});
  } else if (name == PlatformFirstLayer::kName) {
    std::vector<ServiceConsent> consents = SimulatedConsentPlatformScript::BuiltInRuleset();
    // Overwrites each status of the built-in ruleset, so essential services show as accepted and
    // the others as not.
    for (ServiceConsent& consent : consents) consent.status = consent.isEssential;
    PlatformFirstLayer::Show(consents, {});
  } else {
    return false;
  }
  return true;
}

}  // namespace app
