/*
 * Connects the board's sound cues to the audio manager, looked up anew at each cue so that a cue
 * without a manager is dropped, and starts the play music.
 */
#include "popups/audio/play_scene_audio.h"

#include <string_view>

#include "game/board/board.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/background_music.h"

namespace popups {

void StartPlaySceneAudio(game::Board& board) {
  board.hooks.playSound = [](std::string_view cue) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayCue(cue);
  };
  if (BackgroundMusic* music = BackgroundMusic::instance()) music->PlayTrack(kPlayMusic);
}

}  // namespace popups
