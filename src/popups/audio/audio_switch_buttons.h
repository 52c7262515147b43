#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "popups/audio/sprite_swapper.h"

namespace popups {

// The settings' music switch. Its icon shows the stored switch when it starts; Toggle flips the
// switch, silences or restores the "BackgroundMusic" object's source and stores the switch.
class MusicButton : public engine::Component {
 public:
  engine::Ref<SpriteSwapper> m_spriteSwapper;
  bool m_on = true;

  void Start() override;
  void Toggle();
  void ToggleSprite();
};

// The settings' sound switch: like the music switch, but it mutes through the listener volume
// (which the music ignores) and stores "sound_on".
class SoundButton : public engine::Component {
 public:
  engine::Ref<SpriteSwapper> m_spriteSwapper;
  bool m_on = true;

  void Start() override;
  void Toggle();
  void ToggleSprite();
};

}  // namespace popups
