#pragma once

#include <functional>

#include "game/level_loader.h"

namespace app {

// The game's readers of remote values, which the game layer takes as hooks so that it does not
// know the remote configuration. All of them read overrides first (--set remote.NAME=VALUE).

// The level loader's switches "rotate_levels" and "level_1_more_moves", read each time they
// are asked.
game::LevelLoaderRemote RemoteLevelSwitches();
// "hint_delay" as a cached remote value, with the configuration's _hintDelay as its default.
// Needs a world: its update routine starts at once.
std::function<float()> CachedHintDelay();
// "hint_delay" from the override or the default alone, for runs without a remote service.
std::function<float()> OverriddenHintDelay();

}  // namespace app
