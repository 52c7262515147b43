#pragma once

// The tutorial of a scene: the object "Help" decides which overlay step to show for the current
// level, shows it when the board waits for the player, hides it when the player acts, and ends
// the tutorial.

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace game {
class Board;
}

namespace GameHelp {

class Help : public engine::Component {
 public:
  // The scene's tutorial (null when there is none).
  static Help* instance;
  static bool isShowAlways;

  int32_t step = 0;  // the overlay step last shown, 0 = none yet
  engine::Ref<engine::GameObject> current;
  bool help = false;  // a tutorial is active on this level
  bool onMap = false;

  ~Help() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void ShowOnMap(int32_t chosenLevel);
  void Hide();
  void HideOnSwapBack();
  void SelfDisactive();
  // The booster bar's second step on a booster's unlock level ("Level 7 Step 2" ...): created
  // from its template under "Help", made current, and `step` set to 2.
  void ShowBoosterStep(int32_t level);

  // Links the board's tutorial hooks to the scene's "Help".
  static void AttachTo(game::Board& board);

  // The overlay shown now: `current` while it is visible, else null.
  engine::GameObject* ShownOverlay() const;

 private:
  // The tutorial is over: back to step 0 and switched off.
  void End();
};

}  // namespace GameHelp
