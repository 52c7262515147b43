/*
 * Sets up the board's scene and turns gestures into queued pointer events. BuildPlayScene
 * registers the templates before it creates the camera and the board. QueueSwap builds on
 * QueueDrag, which builds on WorldToScreen, so the main camera must exist before a gesture is
 * queued, or its points are not turned into pixels.
 */
#include "game/board/play_scene.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "game/board/board_templates.h"
#include "game/turn/turn_templates.h"

namespace game {

PlayScene BuildPlayScene() {
  RegisterBoardTemplates();
  RegisterTurnTemplates();
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = kPlaySceneOrthographicSize;
  // Cell positions double as world positions, so the board stays at the origin.
  engine::GameObject* boardObject = engine::GameObject::Create("Board");
  return {camera, boardObject->AddComponent<Board>()};
}

engine::Vector2 WorldToScreen(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera the world point passes through unconverted.
  engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  return {screen.x, screen.y};
}

void QueueDrag(engine::Vector3 from, engine::Vector3 to) {
  engine::Input::Queue({engine::PointerEventType::Down, WorldToScreen(from)});
  engine::Input::Queue({engine::PointerEventType::Move, WorldToScreen(to)});
  engine::Input::Queue({engine::PointerEventType::Up, WorldToScreen(to)});
}

void QueueSwap(Board& board, int32_t i, int32_t j, SWAP_DIRECTION direction) {
  engine::Vector3 step;
  // World y grows upward while row numbers grow downward, so TOP is +1 in y but one row less.
  if (direction == SWAP_DIRECTION::TOP) step = {0, 1, 0};
  if (direction == SWAP_DIRECTION::BOTTOM) step = {0, -1, 0};
  if (direction == SWAP_DIRECTION::LEFT) step = {-1, 0, 0};
  if (direction == SWAP_DIRECTION::RIGHT) step = {1, 0, 0};
  // A drag of one whole cell, released over the neighbour, as a finger makes it.
  engine::Vector3 from = board.NodeLocalPosition(i, j);
  QueueDrag(from, from + step * Board::NodeSize());
}

}  // namespace game
