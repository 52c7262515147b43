#pragma once

namespace game {
class Board;
}

namespace popups {

// Sends the board's sound cues to the audio manager and loops the play music.
void StartPlaySceneAudio(game::Board& board);

}  // namespace popups
