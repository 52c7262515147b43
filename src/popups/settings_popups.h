#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Board;
}

namespace popups {

// The in-level settings popup: "ResumeButton", "ReplayButton", "QuitButton", and the switches
// "SoundButton" and "MusicButton".
engine::GameObject* BuildSettingsPopup(engine::Transform* parent);

// The play scene's pause button "SettingsButton" on the canvas, with its opener.
void AddSettingsButton(game::Board& board, engine::Transform& canvas);

}  // namespace popups
