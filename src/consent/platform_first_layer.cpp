/*
 * Builds the consent sheet in code and passes the player's decision to the platform that asked for
 * it. Show replaces an open layer, creates a new one and lets Build lay out two views on the same
 * sheet: a summary, visible first, and a list with one switch per processor. Each deciding button
 * closes the layer before it calls the platform. The switches keep the order of the consents they
 * were built from, since Save sends their states by position only.
 */
#include "consent/platform_first_layer.h"

#include "consent/consent_widgets.h"
#include "consent/simulated_consent_platform.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"

namespace NimboUserConsent {

namespace {

using engine::Color;
using engine::Vector2;
using popups::PlayerText;

constexpr Vector2 kSheet{540, 600};
constexpr float kSheetY = -180;
constexpr Color kInk = Color::FromHex(0x1d2a3a);
constexpr Color kBlue = Color::FromHex(0x0045a5);

// Filled buttons are white on blue and the others blue on a pale face; size and label layout are
// the same for both.
engine::Button* AddFlatButton(const char* name, engine::Transform& parent, const std::string& label,
                              Vector2 at, bool filled, std::function<void()> onClick) {
  engine::Button* button = popups::AddPictureButton(name, parent, "", {220, 56}, at, std::move(onClick));
  auto* face = button->gameObject()->GetComponent<engine::Image>();
  face->color = filled ? kBlue : Color::FromHex(0xe8eef7);
  face->cornerRadius = 8;
  engine::Text* text = popups::AddLabel("Label", button->transform(), label, 20, {0, 0});
  text->bold = true;
  text->color = filled ? Color::white() : kBlue;
  text->size = {210, 50};
  text->outlineColor = Color::clear();
  return button;
}

}  // namespace

void PlatformFirstLayer::Show(const std::vector<ServiceConsent>& consents,
                              std::weak_ptr<SimulatedConsentPlatform> platform) {
  // Looks for an earlier layer by name, so showing the layer again does not stack a second sheet
  // over the first.
  if (engine::GameObject* open = engine::GameObject::Find(kName)) engine::GameObject::Destroy(open);
  engine::GameObject* root = engine::GameObject::Create(kName, ActiveCanvas());
  // With no canvas to hang under, the layer becomes a root object and has to be kept through scene
  // changes.
  if (!ActiveCanvas()) engine::GameObject::DontDestroyOnLoad(root);
  auto* layer = root->AddComponent<PlatformFirstLayer>();
  // The weak pointer keeps the layer from prolonging the platform's life. If the platform has gone
  // by the time of a tap, the sheet just closes.
  layer->platform_ = std::move(platform);
  layer->Build(consents);
}

void PlatformFirstLayer::Build(const std::vector<ServiceConsent>& consents) {
  engine::Transform& root = transform();
  // The platform dims the game behind its sheet and takes every tap meant for it.
  engine::Image* shade = game::AddImage("Shade", root, "", {2000, 3000}, {0, 0});
  shade->color = Color::FromHex(0x000000, 0.45f);
  // Without this, taps beside the sheet could reach the game behind it.
  shade->raycastTarget = true;
  engine::Image* sheet = game::AddImage("Sheet", root, "", kSheet, {0, kSheetY});
  sheet->color = Color::white();
  sheet->cornerRadius = 18;
  sheet->raycastTarget = true;
  engine::Transform& face = sheet->transform();

  // Both views are children of the sheet's face, so ShowChoices can swap them by activating one
  // and hiding the other while shade and sheet stay as they are.
  summary_ = game::AddChild("Summary", face, {0, 0});
  engine::Text* title =
      popups::AddLabel("Title", summary_->transform(), PlayerText("cmp_title"), 25, {0, 240});
  title->bold = true;
  title->color = kInk;
  title->outlineColor = Color::clear();
  title->size = {480, 70};
  engine::Text* body =
      AddTextBox("Body", summary_->transform(), PlayerText("cmp_text"), 18, {0, 120}, {480, 200});
  body->color = kInk;
  AddFlatButton("AcceptAllButton", summary_->transform(), PlayerText("cmp_accept_all"), {0, -40}, true,
                [this] { AcceptAll(); });
  AddFlatButton("DenyAllButton", summary_->transform(), PlayerText("cmp_deny_all"), {0, -110}, false,
                [this] { DenyAll(); });
  AddLinkButton("MoreButton", summary_->transform(), PlayerText("cmp_more"), 18, {0, -180}, {300, 40},
                [this] { ShowChoices(); });
  engine::Text* brand =
      popups::AddLabel("PoweredBy", summary_->transform(), PlayerText("cmp_powered_by"), 14, {0, -260});
  brand->color = Color::FromHex(0x1d2a3a, 0.6f);
  brand->outlineColor = Color::clear();

  choices_ = game::AddChild("Choices", face, {0, 0});
  // Rows start at 250 and step down by 52, so the third switch sits at 250 - 2 * 52 = 146.
  float y = 250;
  for (size_t k = 0; k < consents.size(); ++k) {
    // Names count from 1 while the vector counts from 0: "Processor1" belongs to consents[0].
    std::string name = "Processor" + std::to_string(k + 1);
    ConsentSwitch* toggle =
        AddConsentSwitch(name.c_str(), choices_->transform(), consents[k].dataProcessor, {0, y}, 460);
    // An essential processor starts switched on even if its stored status is false.
    toggle->SetIsOnWithoutNotify(consents[k].status || consents[k].isEssential);
    if (auto* caption = toggle->transform().Find("Caption")) {
      auto* text = caption->gameObject()->GetComponent<engine::Text>();
      text->color = kInk;
      text->fontSize = 18;
      text->bold = false;
    }
    switches_.push_back(toggle);
    y -= 52;
  }
  AddFlatButton("SaveButton", choices_->transform(), PlayerText("cmp_save"), {0, -260}, true,
                [this] { Save(); });
  // Hidden only after it is fully built; ShowChoices brings it up.
  choices_->SetActive(false);
}

void PlatformFirstLayer::AcceptAll() {
  // Closing comes first, so a layer the platform may show in response is not the one being closed.
  // platform_ is read afterwards, which requires Destroy to leave this component usable until the
  // handler returns.
  Close();
  if (auto platform = platform_.lock()) platform->AcceptAll();
}

void PlatformFirstLayer::DenyAll() {
  Close();
  if (auto platform = platform_.lock()) platform->DenyAll();
}

void PlatformFirstLayer::ShowChoices() {
  if (summary_) summary_->SetActive(false);
  if (choices_) choices_->SetActive(true);
}

void PlatformFirstLayer::Save() {
  std::vector<bool> statuses;
  // A switch that no longer exists counts as off instead of being skipped, which would shift the
  // later answers onto the wrong processors. The states are gathered before Close destroys the
  // switches.
  for (const auto& toggle : switches_) statuses.push_back(toggle && toggle->isOn);
  Close();
  if (auto platform = platform_.lock()) platform->SaveChoices(statuses);
}

void PlatformFirstLayer::Close() {
  // Deactivating takes the sheet off the screen at once, whenever the destruction itself takes
  // effect.
  gameObject()->SetActive(false);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace NimboUserConsent
