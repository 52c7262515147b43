// The privacy and do-not-sell buttons of the settings popups follow the rules that apply.
#include "consent/privacy_buttons.h"

#include <gtest/gtest.h>

#include <optional>

#include "consent/consent_requirements.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "popups/settings_extras.h"
#include "popups/settings_popups.h"

namespace {

using NimboUserConsent::ConsentRequirements;

TEST(PrivacyButtons, EachShowsOnlyWhileItsRuleApplies) {
  struct Case {
    // An empty optional means the answer is not known yet, and then the button stays hidden just
    // as it does for false.
    std::optional<bool> gdpr, ccpa;
    bool privacyShown, doNotSellShown;
  };
  const Case cases[] = {{std::nullopt, std::nullopt, false, false},
                        {true, false, true, false},
                        {false, true, false, true},
                        {true, true, true, true}};
  // The hook is process-wide and serves the popups of all the cases, until it is cleared after the
  // loop.
  popups::SetSettingsExtras([](engine::Transform& panel, engine::Vector2 size, engine::Vector2 row) {
    NimboUserConsent::AddPrivacyButtons(panel, size.x, row.y);
  });
  for (const Case& c : cases) {
    engine::World world;
    // The answers of the previous case are still set here. Clearing them makes the popup open with
    // both unknown, so the buttons have to react to a later change.
    ConsentRequirements::IsGdpr.reset();
    ConsentRequirements::IsCcpa.reset();
    engine::GameObject* popup = popups::BuildSettingsPopup(nullptr);
    world.Step();
    // The answers arrive while the popup is open; the buttons look again within 0.3 s.
    ConsentRequirements::IsGdpr = c.gdpr;
    ConsentRequirements::IsCcpa = c.ccpa;
    // The frames have to span that interval; with too few, the buttons would be checked in their
    // old state.
    world.StepFrames(30);
    engine::Transform* privacy = popup->transform().Find("PrivacyButtons/PrivacyButton");
    engine::Transform* doNotSell = popup->transform().Find("PrivacyButtons/DoNotSellButton");
    // A hidden button still exists in the popup and is merely inactive, so a null here means it
    // was not built at all.
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(doNotSell, nullptr);
    EXPECT_EQ(privacy->gameObject()->activeSelf(), c.privacyShown);
    EXPECT_EQ(doNotSell->gameObject()->activeSelf(), c.doNotSellShown);
  }
  popups::SetSettingsExtras(nullptr);
  ConsentRequirements::IsGdpr.reset();
  ConsentRequirements::IsCcpa.reset();
}

}  // namespace
