#pragma once

namespace app {

// Creates the objects the game keeps across every scene from the start of a run: the player's
// progress store, the first-run defaults of the sound switches, the sound-effect player, the
// music player, the keeper of the lives (which reads them now) and the one more chance limiter.
// The window and the sim both call it once the world exists.
void CreateKeptObjects();

// The remote configuration, kept across every scene too: its initializer and controller with
// the simulated service that the current services script steers, and the game's readers of
// remote values pointed at it. The window and `crumblix-sim play` call it after
// CreateKeptObjects; the bot does not (it reads overrides and defaults only, without a service).
void CreateRemoteConfigObjects();

}  // namespace app
