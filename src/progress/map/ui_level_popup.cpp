/*
 * Fills the level popup from the loaded level and the saved progress, then reacts to taps on its
 * booster slots and play button. Start clears the booster choices, decides which slots the level
 * unlocks and draws each one through ShowSlot; a later tap flips one choice and draws that slot
 * again. The choices live as flags in the shared Configure object, not in the popup. Slots are
 * numbered from 1 to 3, and SlotOf gathers pointers to the parts of one slot so that the same code
 * serves all three.
 */
#include "progress/map/ui_level_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/boosters/booster_stock.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/turn/popup_interfaces.h"
#include "game/tutorial/help.h"
#include "game/ui/ui_top.h"
#include "kit/nimbo_logger.h"
#include "popups/call_outs.h"
#include "popups/one_more_chance_controller.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/scene_transition.h"
#include "progress/game_data.h"
#include "progress/lives/life.h"
#include "progress/lives/lives.h"
#include "progress/map/map_scene.h"
#include "progress/map/objectives_text.h"

namespace progress {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

game::BOOSTER_TYPE UILevelPopup::SlotBooster(int32_t slot) {
  switch (slot) {
    case 1:
      return game::BOOSTER_TYPE::BEGIN_FIVE_MOVES;
    case 2:
      return game::BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER;
    case 3:
      return game::BOOSTER_TYPE::BEGIN_BOMB_BREAKER;
    default:
      return game::BOOSTER_TYPE::NONE;
  }
}

// Inverts SlotBooster by trying each slot, so the pairing is written down in one place. NONE gives
// 0, because slots 1 to 3 all map to a real booster.
int32_t UILevelPopup::BoosterSlot(game::BOOSTER_TYPE booster) {
  for (int32_t slot = 1; slot <= 3; ++slot)
    if (SlotBooster(slot) == booster) return slot;
  return 0;
}

// The result points into this component and into Configure, so writing through `available` or
// `selected` changes the real flags. A number other than 1 or 2 gives the third slot, which is why
// the click methods check the range first.
UILevelPopup::Slot UILevelPopup::SlotOf(int32_t slot) {
  game::Configure& c = game::Configure::instance();
  switch (slot) {
    case 1:
      return {&beginBooster1Popup,
              &booster1,
              &locked1,
              &lockedText1,
              &number1,
              &add1,
              &tick1,
              &avaialbe1,
              c.beginFiveMovesLevel,
              &c.beginFiveMoves};
    case 2:
      return {&beginBooster2Popup, &booster2,           &locked2,       &lockedText2, &number2, &add2, &tick2,
              &avaialbe2,          c.beginRainbowLevel, &c.beginRainbow};
    default:
      return {&beginBooster3Popup,
              &booster3,
              &locked3,
              &lockedText3,
              &number3,
              &add3,
              &tick3,
              &avaialbe3,
              c.beginBombBreakerLevel,
              &c.beginBombBreaker};
  }
}

void UILevelPopup::Start() {
  const game::LevelLoader& loader = game::LevelLoader::instance();
  game::Configure& configure = game::Configure::instance();
  if (engine::Text* text = levelText.get())
    text->text = popups::PlayerText("txt_level", std::to_string(loader.level));
  // Configure outlives the popup, so a choice from an earlier opening would still be set. This
  // must come before the loop below, because ShowSlot reads the flags.
  configure.beginFiveMoves = configure.beginRainbow = configure.beginBombBreaker = false;
  int32_t stars = game::TheGameData().GetLevelStar(loader.level);
  // With 2 stars the first two tests hold (2 > 0, 2 > 1) and the third fails, so two pictures
  // show.
  SetShown(star1.get(), stars > 0);
  SetShown(star2.get(), stars > 1);
  SetShown(star3.get(), stars > 2);
  if (engine::Image* picture = cake.get())
    picture->sprite = game::UITop::CakePicture(loader.cake >= 1 ? loader.cake : 1, 4);
  if (engine::Text* text = targetText.get()) text->text = ObjectivesText(loader);
  for (int32_t slot = 1; slot <= 3; ++slot) {
    // Availability is stored before ShowSlot reads it. A level equal to the unlock level already
    // has the booster.
    Slot parts = SlotOf(slot);
    *parts.available = loader.level >= parts.unlockLevel;
    ShowSlot(slot);
  }
}

// Draws the slot from its availability, stock and selection without changing any of them, so it
// can be called again after each change.
void UILevelPopup::ShowSlot(int32_t slot) {
  Slot parts = SlotOf(slot);
  engine::Text* number = parts.number->get();
  int32_t stock = game::BoosterStock(game::TheGameData(), SlotBooster(slot));
  if (!*parts.available) {
    if (number) {
      number->text = "0";
      // The number's parent is switched, not the text alone, so whatever surrounds the number goes
      // with it. A number without a parent is skipped by SetShown.
      SetShown(number->transform().parent() ? number->transform().parent()->gameObject() : nullptr, false);
    }
    SetShown(parts.add->get(), false);
    SetShown(parts.tick->get(), false);
    SetShown(parts.picture->get(), false);
    SetShown(parts.locked->get(), true);
    if (engine::Text* text = parts.lockedText->get())
      text->text = popups::PlayerText("txt_require", std::to_string(parts.unlockLevel));
    return;
  }
  SetShown(parts.locked->get(), false);
  SetShown(parts.picture->get(), true);
  bool selected = *parts.selected;
  if (number) {
    number->text = std::to_string(stock < 1 ? 0 : stock);
    // The stock's bubble gives way to the tick while the booster is chosen.
    SetShown(number->transform().parent() ? number->transform().parent()->gameObject() : nullptr,
             stock >= 1 && !selected);
  }
  // With a stock of 3 the slot shows the number, or just the tick once chosen. With a stock of 0
  // it shows the add sign.
  SetShown(parts.add->get(), stock < 1);
  SetShown(parts.tick->get(), selected);
}

void UILevelPopup::BeginBoosterClick(int32_t booster) {
  if (booster < 1 || booster > 3) return;
  Slot parts = SlotOf(booster);
  if (!*parts.available) return;
  int32_t level = game::LevelLoader::instance().level;
  GameHelp::Help* help = GameHelp::Help::instance;
  // On these levels a tap on an unlocked slot also ends the map help at its first step. A locked
  // slot has returned by now and leaves the help open.
  if ((level == 10 || level == 20 || level == 23) && help && help->onMap && help->step == 1)
    help->SelfDisactive();
  ButtonClickAudio();
  int32_t stock = game::BoosterStock(game::TheGameData(), SlotBooster(booster));
  // Choosing a booster flips its flag and takes nothing from the stock here.
  if (stock > 0) {
    *parts.selected = !*parts.selected;
    ShowSlot(booster);
    return;
  }
  if (game::PopupOpenerBase* popup = parts.popup->get()) popup->OpenPopup();
}

void UILevelPopup::BeginBoosterBought(int32_t booster) {
  if (booster < 1 || booster > 3) return;
  // BeginBoosterClick toggles, so the flag has to start as false for the click to end with the
  // booster selected.
  Slot parts = SlotOf(booster);
  *parts.selected = false;
  BeginBoosterClick(booster);  // the stock is there now: this selects it
}

void UILevelPopup::PlayButtonClick() {
  ButtonClickAudio();
  // A second tap while the level fades in would spend a second life.
  if (playing_) return;
  game::Configure& configure = game::Configure::instance();
  // Without a life the tap goes to the map's life button, and playing_ stays false so that play
  // can be pressed again later.
  if (configure.life < 1) {
    if (MapScene* map = MapScene::Current()) map->LifeButtonClick();
    return;
  }
  playing_ = true;
  // The Life component on the bar is preferred for spending the life; the free function does it
  // when the scene has no such bar or component. Exactly one of the two runs.
  engine::GameObject* bar = engine::GameObject::Find("LifeBar");
  if (Life* life = bar ? bar->GetComponent<Life>() : nullptr) {
    life->ReduceLife();
  } else {
    progress::ReduceLife();
  }
  if (popups::SceneTransition* change = transition.get()) change->PerformTransition();
  NimboLogger::Log(" StartLevel");  // the logger starts the line with "###"
  popups::CallOuts::instance().StartTimer();
  if (popups::OneMoreChanceController* chances = popups::OneMoreChanceController::instance())
    chances->ResetState();
}

void UILevelPopup::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

}  // namespace progress
