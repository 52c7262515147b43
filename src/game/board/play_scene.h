#pragma once

#include "engine/camera.h"
#include "engine/math.h"
#include "game/board/board.h"
#include "game/enums.h"

namespace game {

// Half the visible height that fits a 9-column board, with half a cell to spare at each side, on
// the 540 x 960 portrait screen.
inline constexpr float kPlaySceneOrthographicSize = (9 * 0.96f + 0.96f) / (2 * 540.0f / 960.0f);

// The objects of a play scene; both live until the scene is unloaded.
struct PlayScene {
  engine::Camera* camera = nullptr;
  Board* board = nullptr;
};

// Builds the play scene in the current world: the board templates, the main camera and the
// object "Board" at the origin. The board builds the level that LevelLoader::instance() holds
// when it starts, at the next frame.
PlayScene BuildPlayScene();

// Screen point (pixels) of a world point through the main camera.
engine::Vector2 WorldToScreen(engine::Vector3 world);
// Queues a press at `from`, a pointer move to `to` and a release there (world units). The press
// takes effect in one frame, the move and the release in the next; the board handles the release
// before the piece reads the move, so a release over the dragged piece ends the drag.
void QueueDrag(engine::Vector3 from, engine::Vector3 to);
// Queues the gesture that swaps the piece of cell (i, j) with its neighbour in `direction`.
void QueueSwap(Board& board, int32_t i, int32_t j, SWAP_DIRECTION direction);

}  // namespace game
