#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "game/turn/popup_interfaces.h"

namespace engine {
class GameObject;
}

namespace popups {

// The base of every popup: while it is open a dimming layer lies behind it over the whole
// canvas; closing fades that out and removes both a moment later.
class Popup : public game::PopupBase {
 public:
  static constexpr float kRemoveAfterSeconds = 0.5f;

  engine::Color backgroundColor = engine::Color::FromHex(0x1a0d24, 0.6f);
  engine::Ref<engine::GameObject> m_background;  // "PopupBackground"

  // Adds the dimming layer just behind the popup and lets the popup grow in.
  void Open();
  void Close() override;
  void ButtonClickAudio();
  // Growing in or closing: the popup does not wait for the player yet (or any more).
  bool IsAnimating() const;
  bool isClosing() const { return closing_; }

  // Some popup is growing in or closing now.
  static bool AnyAnimating();

 private:
  bool closing_ = false;
  engine::Tween fadeIn_, growIn_;
};

// Plays one of the audio manager's cues: through the play scene's board where there is one (so
// that its listeners hear it), else straight through the audio manager.
void PlayCue(std::string_view cue);

}  // namespace popups
