#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace game {
class Board;
class PopupOpenerBase;
}  // namespace game

namespace popups {

// The play scene's pause button ("SettingsButton"): opens the in-level settings while the board
// waits for a swap, which holds the board meanwhile. The back key does the same, and closes the
// settings again when they are open.
class UISettings : public engine::Component {
 public:
  engine::Ref<game::Board> board;
  engine::Ref<game::PopupOpenerBase> settingsPopup;

  void SettingsClick();
  void Update() override;
};

// The in-level settings ("SettingsPopup(Clone)"): resume, replay, leave the level for the map,
// and the sound and music switches.
class UISettingsPopup : public engine::Component {
 public:
  engine::Ref<class SceneTransition> toMap;

  void GoToMap();
  void Replay();
  void CloseButtonClick();
  void ButtonClickAudio();

 private:
  bool leaving_ = false;
};

}  // namespace popups
