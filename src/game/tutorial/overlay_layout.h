#pragma once

// What each tutorial overlay is about: the focus its hole and arrow show, and its buttons.

#include <span>
#include <string_view>

namespace GameHelp {

enum class OverlayFocus {
  Swap,        // the two cells of the swap the step allows; the rest of the screen is masked
  Board,       // the whole board stays open for free play
  Objectives,  // the objective bar; everything is masked until "next" or "skip"
  Boosters,    // the booster bar below the board
  LevelPopup,  // the map's level popup (start-of-level boosters)
  Panel,       // nothing but the panel; everything is masked
};

struct OverlayLayout {
  std::string_view name;  // the template's last part, "Level1Step2"
  OverlayFocus focus = OverlayFocus::Panel;
  bool next = false;         // has a "Next" button
  bool secondArrow = false;  // a second arrow follows the first (both pieces of the oven swap)
};

// Every overlay template, in the order of the levels.
std::span<const OverlayLayout> OverlayLayouts();

}  // namespace GameHelp
