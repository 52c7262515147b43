#pragma once

#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "game/enums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class PopupOpenerBase;
}

namespace popups {
class SceneTransition;
}

namespace progress {

// The level popup ("LevelPopup(Clone)"): the level's number, stars, cake and objectives, the
// three start-of-level booster slots (five moves, rainbow, bomb) and the play button, which
// spends a life and fades to the level.
class UILevelPopup : public engine::Component {
 public:
  engine::Ref<engine::Text> levelText, targetText;
  engine::Ref<engine::Image> cake, star1, star2, star3;
  engine::Ref<popups::SceneTransition> transition;
  engine::Ref<game::PopupOpenerBase> beginBooster1Popup, beginBooster2Popup, beginBooster3Popup;
  engine::Ref<engine::Image> booster1, booster2, booster3;
  engine::Ref<engine::GameObject> locked1, locked2, locked3;
  engine::Ref<engine::Text> lockedText1, lockedText2, lockedText3;
  engine::Ref<engine::Text> number1, number2, number3;
  engine::Ref<engine::GameObject> add1, add2, add3;
  engine::Ref<engine::GameObject> tick1, tick2, tick3;
  bool avaialbe1 = false, avaialbe2 = false, avaialbe3 = false;

  void Start() override;
  void PlayButtonClick();
  // Slot 1, 2 or 3: with stock it selects or deselects the booster, without it opens its
  // purchase popup.
  void BeginBoosterClick(int32_t booster);
  // A booster of slot 1, 2 or 3 was bought in its purchase popup: its stock shows and it is
  // selected.
  void BeginBoosterBought(int32_t booster);
  void ButtonClickAudio();

  // The booster of a slot, and the slot of a start-of-level booster (0 for others).
  static game::BOOSTER_TYPE SlotBooster(int32_t slot);
  static int32_t BoosterSlot(game::BOOSTER_TYPE booster);

 private:
  struct Slot {
    engine::Ref<game::PopupOpenerBase>* popup;
    engine::Ref<engine::Image>* picture;
    engine::Ref<engine::GameObject>* locked;
    engine::Ref<engine::Text>* lockedText;
    engine::Ref<engine::Text>* number;
    engine::Ref<engine::GameObject>* add;
    engine::Ref<engine::GameObject>* tick;
    bool* available;
    int32_t unlockLevel;
    bool* selected;  // the Configure flag
  };
  Slot SlotOf(int32_t slot);
  void ShowSlot(int32_t slot);

  bool playing_ = false;  // the play button was pressed: the level is on its way
};

}  // namespace progress
