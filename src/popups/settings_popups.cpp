/*
 * Assembles the in-level settings popup and the pause button that opens it. The popup's root
 * carries the Popup, UISettingsPopup and SceneTransition components, and the button callbacks lead
 * to UISettingsPopup, which uses the transition to leave for the map scene. The pause button's
 * object carries UISettings with the board and a PopupOpener that names the popup's template, so a
 * tap passes from the button through UISettings to the opener.
 */
#include "popups/settings_popups.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "popups/audio/sound_music_switches.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"
#include "popups/scene_names.h"
#include "popups/scene_transition.h"
#include "popups/settings_extras.h"
#include "popups/ui_settings.h"

namespace popups {

namespace {

using engine::Vector2;

constexpr Vector2 kSettingsPanel{440, 560};
constexpr Vector2 kWide{300, 76};
// The pause button's place: the top left corner, beside the objective bar.
constexpr Vector2 kPauseButtonAt{-240, 300};
constexpr Vector2 kPauseButtonSize{52, 52};

}  // namespace

engine::GameObject* BuildSettingsPopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kSettingsPopup, parent, kSettingsPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* popup = root->AddComponent<UISettingsPopup>();
  auto* toMap = root->AddComponent<SceneTransition>();
  toMap->scene = kMapScene;
  // Both Replay and GoToMap leave through this one component, so its scene has to be the map for
  // either to work.
  popup->toMap = toMap;
  AddTitleRibbon(panel, 256, PlayerText("txt_paused"));

  AddSoundAndMusicSwitches(*root, {0, 130});

  // The three buttons step down by 92 (-4, -96, -188) and are 76 high, which leaves 16 between
  // neighbours; a taller kWide needs a wider step.
  AddButton("ResumeButton", panel, PlayerText("txt_resume"), {0, -4}, kWide, kGreenButton,
            [popup] { popup->CloseButtonClick(); });
  AddButton("ReplayButton", panel, PlayerText("txt_replay"), {0, -96}, kWide, kOrangeButton,
            [popup] { popup->Replay(); });
  AddButton("QuitButton", panel, PlayerText("txt_quit_level"), {0, -188}, kWide, kPinkButton,
            [popup] { popup->GoToMap(); });
  // The extra row goes below the quit button, whose centre is at -188. Without a registered
  // builder this adds nothing.
  AddSettingsExtras(panel, kSettingsPanel, {0, -252});
  AddCloseButton(panel, kSettingsPanel, [popup] { popup->CloseButtonClick(); });
  return root;
}

void AddSettingsButton(game::Board& board, engine::Transform& canvas) {
  engine::Button* button =
      AddPictureButton("SettingsButton", canvas, "Pictures/UI/Pause", kPauseButtonSize, kPauseButtonAt, {});
  auto* settings = button->gameObject()->AddComponent<UISettings>();
  auto* opener = button->gameObject()->AddComponent<PopupOpener>();
  opener->popupPrefab = kSettingsPopup;
  settings->board = &board;
  settings->settingsPopup = opener;
  // The captured pointer is to a component on the button's own object, not to something owned
  // elsewhere.
  button->AddListener([settings] { settings->SettingsClick(); });
}

}  // namespace popups
