/*
 * Opens and closes the in-level settings and keeps the board's state in step with them. UISettings
 * reacts to the button and the back key, and UISettingsPopup handles the choices inside the popup.
 * Opening moves the board from WAITING_USER_SWAP to OPENING_POPUP and closing moves it back, while
 * replay and map leave the scene without releasing the board.
 */
#include "popups/ui_settings.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/popup_interfaces.h"
#include "popups/popup.h"
#include "popups/popup_templates.h"
#include "popups/scene_transition.h"

namespace popups {

namespace {

std::string OpenName() {
  return std::string(kSettingsPopup) + "(Clone)";
}

// Each state change here goes through this helper, so the hook is told after the new state is in
// place.
void SetBoardState(game::Board& board, game::GAME_STATE state) {
  board.state = state;
  board.hooks.StateChanged(state);
}

}  // namespace

void UISettings::SettingsClick() {
  game::Board* played = board.get();
  // Opening is allowed only from the waiting state. That also blocks a second popup, because the
  // first one moves the board out of it.
  if (!played || played->state != game::GAME_STATE::WAITING_USER_SWAP) return;
  PlayCue("ButtonClickAudio");
  if (game::PopupOpenerBase* opener = settingsPopup.get()) opener->OpenPopup();
  SetBoardState(*played, game::GAME_STATE::OPENING_POPUP);
}

void UISettings::Update() {
  if (!engine::Input::GetBackDown()) return;
  engine::GameObject* open = engine::GameObject::Find(OpenName());
  // An open popup is looked for first, so one press of the back key either closes or opens, not
  // both.
  if (auto* popup = open ? open->GetComponent<UISettingsPopup>() : nullptr) {
    popup->CloseButtonClick();
  } else {
    SettingsClick();
  }
}

void UISettingsPopup::ButtonClickAudio() {
  PlayCue("ButtonClickAudio");
}

void UISettingsPopup::CloseButtonClick() {
  ButtonClickAudio();
  // Once replay or map has been chosen, closing no longer hands the board back to the player
  // during the scene change.
  if (leaving_) return;
  engine::GameObject* boardObject = engine::GameObject::Find("Board");
  if (auto* played = boardObject ? boardObject->GetComponent<game::Board>() : nullptr)
    SetBoardState(*played, game::GAME_STATE::WAITING_USER_SWAP);
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}

void UISettingsPopup::GoToMap() {
  ButtonClickAudio();
  if (leaving_) return;
  leaving_ = true;
  if (SceneTransition* change = toMap.get()) change->PerformTransition();
}

void UISettingsPopup::Replay() {
  ButtonClickAudio();
  if (leaving_) return;
  leaving_ = true;
  // Set before the transition so that the value is in place when the map scene loads.
  game::Configure::instance().autoPopup = game::LevelLoader::instance().level;
  if (SceneTransition* change = toMap.get()) change->PerformTransition();
}

}  // namespace popups
