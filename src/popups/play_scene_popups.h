#pragma once

#include "game/ui/play_hud.h"
#include "popups/level_flow.h"

namespace game {
class Board;
}

namespace popups {

// Gives the board its popup openers (targetPopup, completedPopup, winPopup, losePopup,
// plus5MovesPopup and the three praise popups), on the object "Popup Openers"; the win and lose
// popups lead on through `flow`. Registers the popup templates.
void AttachPlayScenePopups(game::Board& board, LevelFlow flow);

// The play scene's whole interface: the top bar and objective bar, and the popups.
game::PlayHud BuildPlayInterface(game::Board& board, LevelFlow flow);

}  // namespace popups
