#include "progress/map/map_hud_layout.h"

#include "engine/camera.h"
#include "engine/game_object.h"

namespace progress {

void MapHudLayout::Update() {
  if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) Fit();
}

void MapHudLayout::Fit() {
  fittedWidth_ = engine::Screen::width();
  fittedHeight_ = engine::Screen::height();
  float half = static_cast<float>(engine::Screen::height()) / engine::Screen::CanvasScale() / 2;
  if (engine::GameObject* object = top.get()) object->transform().localPosition.y = half;
  if (engine::GameObject* object = bottom.get()) object->transform().localPosition.y = -half;
}

}  // namespace progress
