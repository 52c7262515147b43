/*
 * Builds the level and life popups in code and registers them as templates under their names. Each
 * builder makes a root with a Popup component and a controller, adds the visible parts and stores
 * them in the controller's fields, which is how UILevelPopup and LifePopup reach them. Button
 * callbacks lead back into the controller. The level popup also gets one opener per booster slot,
 * whose sale popup reports a purchase back to it.
 */
#include "progress/map/map_popups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/enums.h"
#include "game/turn/popup_interfaces.h"
#include "game/ui/interface_parts.h"
#include "popups/booster_popups.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_parts.h"
#include "popups/scene_names.h"
#include "popups/scene_transition.h"
#include "popups/ui_booster_popup.h"
#include "progress/map/life_popup.h"
#include "progress/map/map_pictures.h"
#include "progress/map/map_settings_popup.h"
#include "progress/map/ui_level_popup.h"

namespace progress {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

// The level popup covers the area the map tutorial leaves open over it.
constexpr Vector2 kLevelPanel{480, 600};
// Used for both the root and the close button, so the two stay matched when the panel is resized.
constexpr Vector2 kLifePanel{440, 470};
// The map tutorial's arrow points down at y -100 in the middle, into the slots' row.
constexpr float kSlotsY = -140;
// Slots are 100 wide, so this step leaves gaps of 36, and the row spans 372 of the panel's 480.
constexpr float kSlotStep = 136;
constexpr Vector2 kSlotSize{100, 100};
// Indexed by slot - 1, so the order must follow the slot numbers.
constexpr const char* kSlotPictures[] = {"Pictures/Boosters/FiveMoves", "Pictures/Cookies/rainbow",
                                         "Pictures/Items/generic_bomb_breaker"};

// Plays the click sound before closing. An object without a Popup component is left as it is.
void Close(GameObject* popup) {
  if (auto* shown = popup->GetComponent<popups::Popup>()) {
    shown->ButtonClickAudio();
    shown->Close();
  }
}

// Slot 1, 2 or 3: the booster's face with its picture, the stock bubble, the add sign, the tick
// and the lock with the level it opens at.
void BuildSlot(UILevelPopup& popup, Transform& panel, int32_t slot) {
  // Slots 1, 2 and 3 land at x -136, 0 and 136, which centres the row.
  float x = kSlotStep * static_cast<float>(slot - 2);
  std::string name = "Booster" + std::to_string(slot);
  // Capturing popup by reference relies on the component living on the root that also holds this
  // button, so the two go together.
  engine::Button* button =
      popups::AddPictureButton(name.c_str(), panel, "Pictures/Boosters/Slot", kSlotSize, {x, kSlotsY},
                               [&popup, slot] { popup.BeginBoosterClick(slot); });
  Transform& face = button->transform();
  Image* picture = popups::AddPicture("Picture", face, kSlotPictures[slot - 1], {70, 70}, {0, 2});
  Image* bubble = popups::AddPicture("Stock", face, "Pictures/Boosters/Badge", {40, 40}, {36, -32});
  Text* number = popups::AddLabel("Number", bubble->transform(), "0", 24, {0, 1});
  number->bold = true;
  number->size = {44, 34};
  // The stock bubble, add sign and tick share one corner, so showing more than one of them at a
  // time makes them overlap.
  Image* add = popups::AddPicture("Add", face, "Pictures/Map/Plus", {40, 40}, {36, -32});
  Image* tick = popups::AddPicture("Tick", face, "Pictures/UI/Tick", {44, 44}, {36, -32});
  // The shade, padlock and level text hang under one object, so a single SetActive shows or hides
  // the whole lock.
  GameObject* lock = game::AddChild("Locked", face, {0, 0});
  Image* shade = game::AddImage("Shade", lock->transform(), "", {88, 88}, {0, 0});
  shade->color = engine::Color::FromHex(0x4a2a3a, 0.55f);
  shade->cornerRadius = 22;
  game::AddImage("Lock", lock->transform(), map_pictures::kLock, {52, 60}, {0, 12});
  Text* lockText = popups::AddLabel("Lock Level", lock->transform(), "", 20, {0, -30});
  lockText->bold = true;
  lockText->size = {104, 30};
  // The controller has separate fields for each slot instead of arrays, so the parts are assigned
  // by case. The default case is slot 3, as the caller passes only 1 to 3.
  switch (slot) {
    case 1:
      popup.booster1 = picture, popup.number1 = number, popup.add1 = add->gameObject();
      popup.tick1 = tick->gameObject(), popup.locked1 = lock, popup.lockedText1 = lockText;
      break;
    case 2:
      popup.booster2 = picture, popup.number2 = number, popup.add2 = add->gameObject();
      popup.tick2 = tick->gameObject(), popup.locked2 = lock, popup.lockedText2 = lockText;
      break;
    default:
      popup.booster3 = picture, popup.number3 = number, popup.add3 = add->gameObject();
      popup.tick3 = tick->gameObject(), popup.locked3 = lock, popup.lockedText3 = lockText;
      break;
  }
}

// The purchase popups of the slots, which choose the bought booster here.
void AddBeginBoosterOpeners(UILevelPopup& popup, GameObject& root) {
  // Pointers to the three separate members let the loop below fill them by index.
  engine::Ref<game::PopupOpenerBase>* fields[] = {&popup.beginBooster1Popup, &popup.beginBooster2Popup,
                                                  &popup.beginBooster3Popup};
  for (int32_t slot = 1; slot <= 3; ++slot) {
    auto* opener = root.AddComponent<popups::PopupOpener>();
    game::BOOSTER_TYPE booster = UILevelPopup::SlotBooster(slot);
    opener->popupPrefab = std::string(popups::BoosterPopupName(booster));
    // A Ref and not a plain pointer, because the sale popup may report a purchase after the level
    // popup has gone; the callback then does nothing.
    engine::Ref<UILevelPopup> chooser = &popup;
    // The sale popup exists only once it is opened, so its callback is attached at that moment.
    // BoosterSlot turns the bought type back into the slot number that the level popup works with.
    opener->onOpened = [chooser](GameObject& opened) {
      auto* sale = opened.GetComponent<popups::UIBoosterPopup>();
      if (!sale) return;
      sale->onBeginBoosterBought = [chooser](game::BOOSTER_TYPE bought) {
        if (UILevelPopup* level = chooser.get()) level->BeginBoosterBought(UILevelPopup::BoosterSlot(bought));
      };
    };
    *fields[slot - 1] = opener;
  }
}

}  // namespace

// The controller and the scene transition are created first because the parts below are stored in
// the controller, and its callbacks capture it.
GameObject* BuildLevelPopup(Transform* parent) {
  GameObject* root = popups::PopupRoot(kLevelPopup, parent, kLevelPanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* popup = root->AddComponent<UILevelPopup>();
  auto* toPlay = root->AddComponent<popups::SceneTransition>();
  // Sets the destination of the transition handed to the controller: the play scene.
  toPlay->scene = popups::kPlayScene;
  popup->transition = toPlay;

  popup->levelText = popups::AddTitleRibbon(panel, 286, "");
  constexpr Vector2 kStars[] = {{-100, 194}, {0, 206}, {100, 194}};
  engine::Ref<Image>* stars[] = {&popup->star1, &popup->star2, &popup->star3};
  for (int k = 0; k < 3; ++k) {
    // The middle star is larger, 84 against 70, and its position is 12 units higher than its
    // neighbours.
    Vector2 size = k == 1 ? Vector2{84, 84} : Vector2{70, 70};
    // The grey star is added before the gold one at the same place, so it shows wherever the gold
    // one is hidden.
    popups::AddPicture("Star Slot", panel, map_pictures::kStarGrey, size, kStars[k]);
    *stars[k] = popups::AddPicture(("Star" + std::to_string(k + 1)).c_str(), panel, map_pictures::kStarGold,
                                   size, kStars[k]);
  }
  Image* card = game::AddImage("Objective Card", panel, "", {428, 118}, {0, 88});
  card->color = engine::Color::FromHex(0xfff8ec, 0.92f);
  card->cornerRadius = 24;
  popup->cake = popups::AddPicture("Cake", panel, "", {100, 100}, {-146, 90});
  popup->targetText = popups::AddLabel("Objectives", panel, "", 24, {56, 88});
  popup->targetText->size = {290, 110};
  popup->targetText->color = popups::kChocolate;
  popup->targetText->outlineColor = engine::Color::clear();
  popup->targetText->bold = true;
  // At the side, clear of the tutorial's arrow.
  Text* boosters = popups::AddLabel("Boosters", panel, popups::PlayerText("txt_boosters"), 26, {-96, -34});
  boosters->bold = true;
  boosters->size = {240, 40};
  boosters->alignment = engine::TextAlignment::Left;
  // Slots are numbered from 1 here, in BuildSlot and in the openers; only array access subtracts
  // 1.
  for (int32_t slot = 1; slot <= 3; ++slot) BuildSlot(*popup, panel, slot);
  AddBeginBoosterOpeners(*popup, *root);

  engine::Button* play =
      popups::AddButton("PlayButton", panel, popups::PlayerText("txt_play"), {0, -238}, {270, 84},
                        popups::kGreenButton, [popup] { popup->PlayButtonClick(); });
  // LabelOf may give null, in which case the button keeps its default font size.
  if (Text* label = popups::LabelOf(*play)) label->fontSize = 38;
  popups::AddCloseButton(panel, kLevelPanel, [root] { Close(root); });
  return root;
}

// Shares the level popup's structure, but needs no openers: when coins are short, LifePopup asks
// the map scene for the shop.
GameObject* BuildLifePopup(Transform* parent) {
  GameObject* root = popups::PopupRoot(kLifePopup, parent, kLifePanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* popup = root->AddComponent<LifePopup>();
  popups::AddTitleRibbon(panel, 222, popups::PlayerText("txt_lives"));
  popups::AddPicture("Heart", panel, map_pictures::kHeart, {170, 160}, {0, 84});
  popup->lifeRemain = popups::AddLabel("Lives Left", panel, "", 46, {0, 88});
  popup->lifeRemain->bold = true;
  popup->nextLife = popups::AddLabel("Next Life", panel, "", 28, {0, -30});
  popup->nextLife->size = {400, 42};
  engine::Button* refill =
      popups::AddButton("RecoveryButton", panel, popups::PlayerText("txt_refill"), {0, -130}, {300, 84},
                        popups::kOrangeButton, [popup] { popup->RecoveryButtonClick(); });
  if (Text* label = popups::LabelOf(*refill)) {
    // Makes room for the price tag: a label 150 wide centred at -46 reaches from -121 to 29,
    // leaving the right side of the 300-wide button free.
    label->transform().localPosition.x = -46;
    label->size = {150, 45};
  }
  popup->recoveryCost = popups::AddPriceTag(*refill, 36);
  // Kept so that LifePopup::ShowFull can hide the refill once the lives are full.
  popup->recoveryButton = refill->gameObject();
  popups::AddCloseButton(panel, kLifePanel, [root] { Close(root); });
  return root;
}

// Must run before a popup is opened by one of these names. MapScene looks for the open life popup
// as "LifePopup(Clone)", so renaming kLifePopup means changing that text as well.
void RegisterMapPopupTemplates() {
  popups::RegisterBoosterPopupTemplates();
  engine::Resources::RegisterTemplate(kLevelPopup, [](Transform* parent) { return BuildLevelPopup(parent); });
  engine::Resources::RegisterTemplate(kLifePopup, [](Transform* parent) { return BuildLifePopup(parent); });
  engine::Resources::RegisterTemplate(kMapSettingsPopup,
                                      [](Transform* parent) { return BuildMapSettingsPopup(parent); });
}

}  // namespace progress
