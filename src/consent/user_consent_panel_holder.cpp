/*
 * Builds the GDPR and CPPA consent dialogs in code and connects their switches and buttons to the
 * panel components that act on them. A show call first builds the popup root, attaches the panel
 * component and fills its widget fields, and only then passes the texts or state and the callbacks
 * to ShowPanel. The handlers keep a raw pointer to the panel, which is a component of the same
 * root that holds the buttons.
 */
#include "consent/user_consent_panel_holder.h"

#include "consent/cppa_panel.h"
#include "consent/gdpr_panel.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"

namespace NimboUserConsent {

namespace {

using engine::Vector2;
using popups::PlayerText;

constexpr Vector2 kGdprSize{500, 840};
constexpr Vector2 kCppaSize{480, 420};
// Content width of the GDPR popup: 440 of its 500 units leaves 30 free on each side of a centred
// item.
constexpr float kInner = 440;

engine::GameObject* OpenPopupRoot(const char* name, Vector2 size) {
  engine::GameObject* root = popups::PopupRoot(name, ActiveCanvas(), size);
  // With no active canvas to sit under, the root is marked to survive scene loads.
  if (!ActiveCanvas()) engine::GameObject::DontDestroyOnLoad(root);
  root->AddComponent<popups::Popup>()->Open();
  return root;
}

engine::Text* AddNote(const char* name, engine::Transform& parent, Vector2 at, float height) {
  engine::Text* note = AddTextBox(name, parent, "", 16, at, {kInner, height});
  note->color = engine::Color::FromHex(0x7a3a16, 0.8f);
  return note;
}

// The main text and both notes start empty, because the GdprData reaches the panel only later, in
// ShowPanel.
void BuildMainPage(GDPRPanel& panel, engine::Transform& page) {
  panel._textMain = AddTextBox("MainText", page, "", 19, {0, 190}, {kInner, 330});
  panel._toggleAnalytics =
      AddConsentSwitch("AnalyticsToggle", page, PlayerText("gdpr_analytics"), {0, -10}, kInner);
  panel._textAnalytics = AddNote("AnalyticsText", page, {0, -48}, 40);
  panel._toggleAds = AddConsentSwitch("AdsToggle", page, PlayerText("gdpr_ads"), {0, -100}, kInner);
  panel._textAds = AddNote("AdsText", page, {0, -142}, 52);
  GDPRPanel* self = &panel;
  AddLinkButton("PartnersButton", page, PlayerText("gdpr_partners"), 20, {0, -210}, {kInner, 36},
                [self] { self->SetPage(1); });
  popups::AddButton("AcceptButton", page, PlayerText("gdpr_accept"), {0, -300}, {300, 76},
                    popups::kGreenButton, [self] { self->Accept(); });
}

// Only the back button and an empty "Links" parent are made here; no link entries exist at build
// time.
void BuildLinksPage(GDPRPanel& panel, engine::Transform& page) {
  panel._rectTransformParent = game::AddChild("Links", page, {0, 0});
  GDPRPanel* self = &panel;
  popups::AddButton("BackButton", page, PlayerText("gdpr_back"), {0, -320}, {240, 70}, popups::kPinkButton,
                    [self] { self->SetPage(0); });
}

}  // namespace

GDPRPanel* UserConsentPanelHolder::BuildGdprPanel() {
  engine::GameObject* root = OpenPopupRoot(kGdprPanel, kGdprSize);
  // Half the height less 40 puts the ribbon just below the top edge: 840 / 2 - 40 = 380 above the
  // centre.
  popups::AddTitleRibbon(root->transform(), kGdprSize.y / 2 - 40, PlayerText("gdpr_title"));
  auto* panel = root->AddComponent<GDPRPanel>();
  panel->_pageMain = game::AddChild("MainPage", root->transform(), {0, 0});
  panel->_pageLinks = game::AddChild("LinksPage", root->transform(), {0, 0});
  BuildMainPage(*panel, panel->_pageMain->transform());
  BuildLinksPage(*panel, panel->_pageLinks->transform());
  return panel;
}

CPPAPanel* UserConsentPanelHolder::BuildCppaPanel() {
  engine::GameObject* root = OpenPopupRoot(kCppaPanel, kCppaSize);
  popups::AddTitleRibbon(root->transform(), kCppaSize.y / 2 - 40, PlayerText("cppa_title"));
  auto* panel = root->AddComponent<CPPAPanel>();
  AddTextBox("Text", root->transform(), PlayerText("cppa_text"), 19, {0, 60}, {400, 120});
  // The do-not-sell switch is kept in the panel's _toggleAnalytics field, so code reading that
  // field here reads the opt-out.
  panel->_toggleAnalytics =
      AddConsentSwitch("DoNotSellToggle", root->transform(), PlayerText("cppa_do_not_sell"), {0, -40}, 400);
  panel->_toggleAnalytics->onValueChanged = [panel](bool value) { panel->OnToggle(value); };
  popups::AddCloseButton(root->transform(), kCppaSize, [panel] { panel->Close(); });
  popups::AddButton("DoneButton", root->transform(), PlayerText("txt_close"), {0, -140}, {240, 70},
                    popups::kGreenButton, [panel] { panel->Close(); });
  return panel;
}

void UserConsentPanelHolder::ShowGdprPanel(const GdprData& texts, OnConsent onConsent, OnPage onPage) {
  GDPRPanel* panel = BuildGdprPanel();
  // Set before ShowPanel, so that the page callback is in place for any page change made while
  // showing.
  panel->_onPage = std::move(onPage);
  panel->ShowPanel(texts, std::move(onConsent));
}

void UserConsentPanelHolder::ShowCppaPanel(bool currentState, OnDoNotSell onChange) {
  BuildCppaPanel()->ShowPanel(std::move(onChange), currentState);
}

}  // namespace NimboUserConsent
