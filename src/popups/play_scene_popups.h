#pragma once

#include "game/ui/play_hud.h"

namespace game {
class Board;
}

namespace popups {

// Gives the board its popup openers (targetPopup, completedPopup, winPopup, losePopup,
// plus5MovesPopup and the three praise popups), on the object "Popup Openers"; the win and lose
// popups lead to the map. Registers the popup templates.
void AttachPlayScenePopups(game::Board& board);

// The play scene's whole interface: the top bar and objective bar, the pause button of the
// in-level settings, and the popups.
game::PlayHud BuildPlayInterface(game::Board& board);

}  // namespace popups
