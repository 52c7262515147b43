/*
 * Builds the purchase confirmation sheet in code and reports one yes or no to whoever opened it.
 * ShowStoreSheet instantiates the registered template, fills in the product and hands over the
 * callback; the two buttons then call Choose, which answers and destroys the sheet. OnDestroy
 * answers no if the sheet goes away first. The done_ flag is shared by both paths and keeps them
 * from answering twice. The template must be registered before ShowStoreSheet can open it.
 */
#include "progress/shop/store/store_sheet.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/ui/interface_parts.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"
#include "progress/shop/shop_popup_names.h"

namespace progress::shop {

namespace {

using engine::Color;
using engine::Text;

constexpr Color kShade = Color::FromHex(0x000000, 0.55f);
constexpr Color kSheet = Color::FromHex(0xffffff);
constexpr Color kInk = Color::FromHex(0x202124);
constexpr Color kMuted = Color::FromHex(0x5f6368);
constexpr Color kBuyFace = Color::FromHex(0x1a73e8);
constexpr Color kCancelFace = Color::FromHex(0xe8eaed);

// Starts with empty text that the caller or Fill sets later. The box is 14 units taller than the
// font size, so a 32-unit line gets a height of 46.
Text* Line(const char* name, engine::Transform& parent, float size, float y, Color color, bool bold) {
  Text* text = popups::AddLabel(name, parent, "", size, {0, y});
  text->size = {440, size + 14};
  text->color = color;
  text->bold = bold;
  text->outlineColor = Color::clear();
  return text;
}

// The row is fixed at y -110 and the caller picks x. At -120 and 120 the 200-wide faces span -220
// to -20 and 20 to 220, which leaves a gap of 40 and stays within the 520-wide card.
engine::Button* FlatButton(const char* name, engine::Transform& parent, const std::string& words, float x,
                           Color face, Color ink, std::function<void()> onClick) {
  engine::GameObject* object = game::AddChild(name, parent, {x, -110});
  auto* image = object->AddComponent<engine::Image>();
  image->color = face;
  image->size = {200, 64};
  // Half of the height of 64, which makes the ends fully round.
  image->cornerRadius = 32;
  image->raycastTarget = true;
  auto* button = object->AddComponent<engine::Button>();
  button->size = image->size;
  button->AddListener(std::move(onClick));
  Text* label = popups::AddLabel("Label", object->transform(), words, 28, {0, 0});
  label->size = {180, 42};
  label->color = ink;
  label->bold = true;
  label->outlineColor = Color::clear();
  return button;
}

}  // namespace

void StoreSheet::Fill(const Product& product) {
  // A product without a localized title is shown by its id, so the line is not left blank.
  if (title) title->text = product.localizedTitle.empty() ? product.definition.id : product.localizedTitle;
  if (price) price->text = product.localizedPriceString;
  if (terms)
    terms->text =
        popups::PlayerText(product.definition.type == ProductType::Subscription ? "txt_store_weekly_terms"
                                                                                : "txt_store_one_time");
}

void StoreSheet::Choose(bool buy) {
  if (done_) return;
  // Set before the callback runs, so neither a second tap nor a callback that destroys the sheet
  // can lead to another answer. It also silences OnDestroy after the Destroy below.
  done_ = true;
  if (decided) decided(buy);
  engine::GameObject::Destroy(gameObject());
}

void StoreSheet::OnDestroy() {
  if (done_) return;
  done_ = true;
  if (decided) decided(false);
}

engine::GameObject* BuildStoreSheet(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(kStoreSheet, parent);
  engine::Image* shade = game::AddImage("Shade", root->transform(), "", {2000, 3000}, {0, 0});
  shade->color = kShade;
  shade->raycastTarget = true;  // nothing under the sheet takes taps
  auto* sheet = root->AddComponent<StoreSheet>();
  engine::GameObject* card = game::AddChild("Card", root->transform(), {0, -300});
  auto* face = card->AddComponent<engine::Image>();
  face->color = kSheet;
  face->size = {520, 360};
  face->cornerRadius = 28;
  engine::Transform& at = card->transform();
  Line("Store", at, 22, 140, kMuted, false)->text = popups::PlayerText("txt_store_confirm");
  sheet->title = Line("Product", at, 32, 88, kInk, true);
  sheet->price = Line("Price", at, 40, 30, kInk, true);
  sheet->terms = Line("Terms", at, 20, -28, kMuted, false);
  // The buttons hold a plain pointer to the sheet component, which is sound because they sit under
  // the same root object and are destroyed with it.
  FlatButton("StoreCancel", at, popups::PlayerText("txt_store_cancel"), -120, kCancelFace, kBuyFace,
             [sheet] { sheet->Choose(false); });
  FlatButton("StoreBuy", at, popups::PlayerText("txt_store_buy"), 120, kBuyFace, kSheet,
             [sheet] { sheet->Choose(true); });
  return root;
}

void RegisterStoreSheetTemplate() {
  engine::Resources::RegisterTemplate(kStoreSheet, [](engine::Transform* parent) {
    // Instantiate hands back a sheet with the sample already in it; ShowStoreSheet overwrites
    // those texts with its own product.
    engine::GameObject* root = BuildStoreSheet(parent);
    // Opened on its own (a picture of it), it shows the first coin pack.
    Product sample;
    sample.definition.id = "product_1";
    sample.localizedTitle = "Pile of Coins";
    sample.localizedPriceString = "$0.99";
    root->GetComponent<StoreSheet>()->Fill(sample);
    return root;
  });
}

void ShowStoreSheet(const Product& product, std::function<void(bool buy)> decided) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* root =
      engine::Resources::Instantiate(kStoreSheet, canvas ? &canvas->transform() : nullptr);
  if (!root) {
    // With no sheet to tap, the caller still gets its answer, a no, so the purchase does not wait
    // forever.
    if (decided) decided(false);
    return;
  }
  auto* sheet = root->GetComponent<StoreSheet>();
  sheet->Fill(product);
  // Buttons tapped on a sheet without this callback, such as the template's sample, just close it.
  sheet->decided = std::move(decided);
}

}  // namespace progress::shop
