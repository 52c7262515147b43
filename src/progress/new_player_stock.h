#pragma once

// What a new player starts with, set on the progress store's scene object before it first
// starts (a stored file keeps its own counts).

namespace progress {

struct PlayerProgress;

// One of each booster used during play: each booster's tutorial, on the level where the bar
// first shows it, asks the player to use it. No coins, and no start-of-level boosters.
void SetNewPlayerStock(PlayerProgress& progress);

}  // namespace progress
