#include "progress/map/map_hud_layout.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"

namespace progress {

// Every frame: a resized window or a newly reported safe area moves the edges.
void MapHudLayout::Update() {
  Fit();
}

void MapHudLayout::Fit() {
  engine::UIElement* area = safeArea.get();
  float half = area ? area->size.y / 2 : engine::Screen::CanvasSize().y / 2;
  if (engine::GameObject* object = top.get()) object->transform().localPosition.y = half;
  if (engine::GameObject* object = bottom.get()) object->transform().localPosition.y = -half;
}

}  // namespace progress
