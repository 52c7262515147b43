#pragma once

#include "game/board/play_scene.h"
#include "popups/scene_names.h"

namespace app {

inline constexpr const char* kPlayScene = popups::kPlayScene;

// The picture behind the board, and its drawing order: below every board layer.
inline constexpr const char* kPlayBackgroundPicture = "Pictures/PlayScene/Background";
inline constexpr int kPlayBackgroundOrder = -1000;

// The screen a headless play scene is framed for (the reference portrait size); the sim's and
// the bot's swaps are aimed through it.
inline constexpr int kHeadlessScreenWidth = 540;
inline constexpr int kHeadlessScreenHeight = 960;

// Builds the play scene for the level LevelLoader::instance() holds: the board with its camera
// (the board starts building at the next frame) and a calm background behind it that fills the
// screen at any shape, with the top bar, objective bar and popups. The window and the sim
// build the same scene.
game::PlayScene BuildPlayLevelScene();

}  // namespace app
