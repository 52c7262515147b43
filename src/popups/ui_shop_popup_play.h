#pragma once

// The coin shop of the play scene, in its first form: the player's coins and a word that the
// shop opens soon.

#include "engine/object.h"
#include "engine/render.h"

namespace popups {

class UIShopPopupPlay : public engine::Component {
 public:
  engine::Ref<engine::Text> coinAmount;

  void Start() override;
  void UpdateCoinAmountLabel();
  void ButtonClickAudio();
  void CloseButtonClick();
};

}  // namespace popups
