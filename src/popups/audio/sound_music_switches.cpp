/*
 * Builds two round buttons and ties each to a switch component on the popup's root. A press plays
 * the click, lets the component flip and store its switch, then swaps the icon. Button and
 * component share one SpriteSwapper, so the icon chosen at the start and the later presses work on
 * the same swapped state.
 */
#include "popups/audio/sound_music_switches.h"

#include <functional>
#include <utility>

#include "engine/game_object.h"
#include "engine/render.h"
#include "localization/localizators.h"
#include "popups/audio/audio_switch_buttons.h"
#include "popups/audio/sprite_swapper.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"

namespace popups {

namespace {

constexpr engine::Vector2 kSwitchSize{96, 96};
constexpr float kSwitchesApart = 160;

// A round switch with its icon and its word under it; answers the icon's swapper.
SpriteSwapper* AddSwitch(const char* name, engine::Transform& panel, const char* on, const char* off,
                         const char* word, engine::Vector2 at, std::function<void()> toggle) {
  // Created without a click handler, because the real one captures the swapper, which needs the
  // button's object first.
  engine::Button* button = AddPictureButton(name, panel, on, kSwitchSize, at, {});
  auto* swapper = button->gameObject()->AddComponent<SpriteSwapper>();
  swapper->enabledSprite = on;
  swapper->disabledSprite = off;
  swapper->m_image = button->gameObject()->GetComponent<engine::Image>();
  // The icon is swapped here because Toggle does not do it; calling ToggleSprite instead would
  // flip m_on a second time.
  button->AddListener([toggle = std::move(toggle), swapper] {
    PlayCue("ButtonClickAudio");
    toggle();
    swapper->SwapSprite();
  });
  engine::Text* label = AddLabel("Label", button->transform(), PlayerText(word), 24, {0, -66});
  label->bold = true;
  NimboLocalization::LocalizeText(*label, word);
  return swapper;
}

}  // namespace

void AddSoundAndMusicSwitches(engine::GameObject& root, engine::Vector2 rowCentre) {
  engine::Transform& panel = root.transform();
  auto* sound = root.AddComponent<SoundButton>();
  auto* music = root.AddComponent<MusicButton>();
  // The centres lie 80 to either side of rowCentre.x, which leaves 64 between the 96-wide buttons.
  engine::Vector2 left{rowCentre.x - kSwitchesApart / 2, rowCentre.y};
  engine::Vector2 right{rowCentre.x + kSwitchesApart / 2, rowCentre.y};
  sound->m_spriteSwapper = AddSwitch("SoundButton", panel, "Pictures/UI/SoundOn", "Pictures/UI/SoundOff",
                                     "txt_sound", left, [sound] { sound->Toggle(); });
  music->m_spriteSwapper = AddSwitch("MusicButton", panel, "Pictures/UI/MusicOn", "Pictures/UI/MusicOff",
                                     "txt_music", right, [music] { music->Toggle(); });
}

}  // namespace popups
