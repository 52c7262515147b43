#pragma once

// The booster bar under the board: a button for each in-play booster unlocked on this level,
// with its stock, the marker of the active one, and the popup that sells it when none is left.

#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render.h"
#include "game/enums.h"
#include "game/turn/popup_interfaces.h"

namespace engine {
class Canvas;
}

namespace game {

class Board;

class Booster : public engine::Component {
 public:
  // The play scene's bar (null when there is none).
  static Booster* instance;

  // The level from which each in-play booster is offered.
  static int32_t UnlockLevel(BOOSTER_TYPE type);

  engine::Ref<Board> board;
  // Per booster: the group that is shown from its unlock level, its button, the marker shown
  // while it is active, its stock label and the opener of its purchase popup.
  engine::Ref<engine::GameObject> singleBoosterGroup, rowBoosterGroup, columnBoosterGroup,
      rainbowBoosterGroup, ovenBoosterGroup;
  engine::Ref<engine::Button> singleButton, rowButton, columnButton, rainbowButton, ovenButton;
  engine::Ref<engine::GameObject> singleActive, rowActive, columnActive, rainbowActive, ovenActive;
  engine::Ref<engine::Text> singleAmount, rowAmount, columnAmount, rainbowAmount, ovenAmount;
  engine::Ref<PopupOpenerBase> singleBoosterPopup, rowBoosterPopup, columnBoosterPopup, rainbowBoosterPopup,
      ovenBoosterPopup;
  // The bar's own picture; it is as wide as the buttons it shows.
  engine::Ref<engine::Image> background;
  // Horizontal distance between the centres of two shown buttons, and the bar's side margin.
  float spacing = 100;
  float padding = 14;

  ~Booster() override;
  void Awake() override;
  void Start() override;
  // Follows the board: a booster activated, carried out or cancelled elsewhere (the board's own
  // touch handling spends the stock when the effect runs) shows on the bar in the same frame.
  void Update() override;
  void OnDestroy() override;

  // The buttons.
  void SingleBoosterClick();
  void RowBoosterClick();
  void ColumnBoosterClick();
  void RainbowBoosterClick();
  void OvenBoosterClick();

  // The booster becomes the board's active one: its marker shows and the other buttons stop
  // reacting. Nothing happens when the board refuses it (logged there).
  void ActiveBooster(BOOSTER_TYPE type);
  // No booster is active any more: the marker hides and every button reacts again.
  void CancelBooster(BOOSTER_TYPE type);
  // No stock: the board waits for the booster's purchase popup, which opens.
  void ShowPopup(BOOSTER_TYPE type);
  // The active booster's effect was carried out (its stock already spent): the bar shows no
  // active booster and the new stock, and a booster tutorial at its last step is hidden.
  void BoosterComplete();
  // Puts the tutorial's pointer (the object of GameHelp::Help) into the bar, where the button at
  // `index` (0 single ... 4 oven) and the ones after it are drawn over it and take taps first.
  void MoveTutorial(int32_t index);
  // The booster's button (null for a type without one), e.g. for a tutorial arrow to point at.
  engine::Button* ButtonOf(BOOSTER_TYPE type);
  // The stock labels show the stored stocks ("+" below 1).
  void UpdateAmounts();

 private:
  struct Parts {
    BOOSTER_TYPE type;
    engine::Ref<engine::GameObject>* group;
    engine::Ref<engine::Button>* button;
    engine::Ref<engine::GameObject>* active;
    engine::Ref<engine::Text>* amount;
    engine::Ref<PopupOpenerBase>* popup;
  };
  std::array<Parts, 5> AllParts();
  Parts* PartsOf(BOOSTER_TYPE type, std::array<Parts, 5>& all);
  void Click(BOOSTER_TYPE type);
  void ShowTutorialStep();
  // Markers and button reactions for the active booster (NONE: none active).
  void ShowActive(BOOSTER_TYPE type);
  void LayOut();

  int32_t level_ = 0;
  BOOSTER_TYPE shownActive_ = BOOSTER_TYPE::NONE;
  int32_t shownActiveStock_ = 0;
};

// Builds the bar on the play scene's canvas under the board and links it to the board. The
// purchase popups' openers are given to it by the popups layer.
Booster* BuildBoosterBar(Board& board, engine::Canvas& canvas);

}  // namespace game
