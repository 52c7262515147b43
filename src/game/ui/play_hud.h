#pragma once

namespace engine {
class Canvas;
}

namespace game {

class Board;
class UITop;
class UITarget;

// The interface of the play scene over the board.
struct PlayHud {
  engine::Canvas* canvas = nullptr;  // the object "Canvas"; popups open under it too
  UITop* top = nullptr;
  UITarget* targets = nullptr;
};

// Builds the canvas "Canvas" with the top bar and the objective bar above the board, and links
// the board to them: its UITop and UITarget, and its target1 ... target4, the icons to which
// collected pieces fly.
PlayHud BuildPlayHud(Board& board);

}  // namespace game
