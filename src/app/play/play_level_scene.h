#pragma once

namespace app {

inline constexpr const char* kPlayScene = "PlayScene";

// The picture behind the board, and its drawing order: below every board layer.
inline constexpr const char* kPlayBackgroundPicture = "Pictures/PlayScene/Background";
inline constexpr int kPlayBackgroundOrder = -1000;

// Builds the play scene for the level LevelLoader::instance() holds: the board with its camera
// (the board starts building at the next frame) and a calm background behind it that fills the
// screen at any shape.
void BuildPlayLevelScene();

}  // namespace app
