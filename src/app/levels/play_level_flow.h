#pragma once

#include "popups/level_flow.h"

namespace app {

// Where the end-of-level popups lead in the game: straight into the play scene of the level
// they name (until the level map takes this over). A level that cannot be loaded (past the last
// level file) is logged and level 1 is played instead.
popups::LevelFlow PlayLevelFlow();

}  // namespace app
