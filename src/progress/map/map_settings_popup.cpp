#include "progress/map/map_settings_popup.h"

#include "engine/game_object.h"
#include "localization/localizators.h"
#include "popups/audio/sound_music_switches.h"
#include "popups/language_pickers.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "popups/settings_extras.h"

namespace progress {

namespace {

constexpr engine::Vector2 kMapSettingsPanel{460, 600};

}  // namespace

engine::GameObject* BuildMapSettingsPopup(engine::Transform* parent) {
  engine::GameObject* root = popups::PopupRoot(kMapSettingsPopup, parent, kMapSettingsPanel);
  engine::Transform& panel = root->transform();
  auto* popup = root->AddComponent<popups::Popup>();
  // Localizers keep the words in the language the row below picks, at once.
  NimboLocalization::LocalizeText(*popups::AddTitleRibbon(panel, 272, popups::PlayerText("txt_settings")),
                                  "txt_settings");
  popups::AddSoundAndMusicSwitches(*root, {0, 150});
  // The language row: the language by its own name, stepping on, and the list of all of them.
  popups::AddLanguagePickers(panel, kMapSettingsPanel, {0, -2});
  // The privacy row: its buttons show only while their rules apply.
  popups::AddSettingsExtras(panel, kMapSettingsPanel, {0, -130});
  engine::Button* ok = popups::AddButton("OkButton", panel, popups::PlayerText("txt_close"), {0, -226},
                                         {260, 76}, popups::kGreenButton, [popup] {
                                           popup->ButtonClickAudio();
                                           popup->Close();
                                         });
  if (engine::Text* label = popups::LabelOf(*ok)) NimboLocalization::LocalizeText(*label, "txt_close");
  popups::AddCloseButton(panel, kMapSettingsPanel, [popup] {
    popup->ButtonClickAudio();
    popup->Close();
  });
  return root;
}

}  // namespace progress
