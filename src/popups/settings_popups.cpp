#include "popups/settings_popups.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "popups/audio/audio_switch_buttons.h"
#include "popups/audio/sprite_swapper.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"
#include "popups/scene_names.h"
#include "popups/scene_transition.h"
#include "popups/ui_settings.h"

namespace popups {

namespace {

using engine::Vector2;

constexpr Vector2 kPanel{440, 560};
constexpr Vector2 kWide{300, 76};
constexpr Vector2 kSwitchSize{96, 96};
// The pause button's place: the top left corner, beside the objective bar.
constexpr Vector2 kPauseButtonAt{-240, 300};
constexpr Vector2 kPauseButtonSize{52, 52};

// A round switch with its icon and its word under it; answers the icon's swapper.
SpriteSwapper* AddSwitch(const char* name, engine::Transform& panel, const char* on, const char* off,
                         const char* word, Vector2 at, std::function<void()> toggle) {
  engine::Button* button = AddPictureButton(name, panel, on, kSwitchSize, at, {});
  auto* swapper = button->gameObject()->AddComponent<SpriteSwapper>();
  swapper->enabledSprite = on;
  swapper->disabledSprite = off;
  swapper->m_image = button->gameObject()->GetComponent<engine::Image>();
  button->AddListener([toggle = std::move(toggle), swapper] {
    PlayCue("ButtonClickAudio");
    toggle();
    swapper->SwapSprite();
  });
  AddLabel("Label", button->transform(), PlayerText(word), 24, {0, -66})->bold = true;
  return swapper;
}

}  // namespace

engine::GameObject* BuildSettingsPopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kSettingsPopup, parent, kPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* popup = root->AddComponent<UISettingsPopup>();
  auto* toMap = root->AddComponent<SceneTransition>();
  toMap->scene = kMapScene;
  popup->toMap = toMap;
  AddTitleRibbon(panel, 256, PlayerText("txt_paused"));

  auto* sound = root->AddComponent<SoundButton>();
  auto* music = root->AddComponent<MusicButton>();
  sound->m_spriteSwapper = AddSwitch("SoundButton", panel, "Pictures/UI/SoundOn", "Pictures/UI/SoundOff",
                                     "txt_sound", {-80, 130}, [sound] { sound->Toggle(); });
  music->m_spriteSwapper = AddSwitch("MusicButton", panel, "Pictures/UI/MusicOn", "Pictures/UI/MusicOff",
                                     "txt_music", {80, 130}, [music] { music->Toggle(); });

  AddButton("ResumeButton", panel, PlayerText("txt_resume"), {0, -4}, kWide, kGreenButton,
            [popup] { popup->CloseButtonClick(); });
  AddButton("ReplayButton", panel, PlayerText("txt_replay"), {0, -96}, kWide, kOrangeButton,
            [popup] { popup->Replay(); });
  AddButton("QuitButton", panel, PlayerText("txt_quit_level"), {0, -188}, kWide, kPinkButton,
            [popup] { popup->GoToMap(); });
  AddCloseButton(panel, kPanel, [popup] { popup->CloseButtonClick(); });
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
  button->AddListener([settings] { settings->SettingsClick(); });
}

}  // namespace popups
