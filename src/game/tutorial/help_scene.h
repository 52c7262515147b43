#pragma once

namespace engine {
class Canvas;
}

namespace game {
class Board;
}

namespace GameHelp {

class Help;

// Builds the play scene's object "Help" on the canvas and links the board's tutorial hooks to it.
Help* BuildHelp(game::Board& board, engine::Canvas& canvas);

}  // namespace GameHelp
