#pragma once

namespace app {

// Creates the objects the game keeps across every scene from the start of a run: the player's
// progress store, the first-run defaults of the sound switches, the sound-effect player and the
// music player. The window and the sim both call it once the world exists.
void CreateKeptObjects();

}  // namespace app
