#include "kit/screen/safe_area_panel.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/screen/safe_area_adjust.h"

namespace NimboKit {

engine::GameObject* AddSafeAreaPanel(engine::Transform& canvas) {
  engine::GameObject* panel = engine::GameObject::Create("SafeArea", &canvas);
  auto* rect = panel->AddComponent<engine::UIElement>();
  rect->raycastTarget = false;
  rect->size = engine::Screen::CanvasSize();
  auto* adjust = panel->AddComponent<SafeAreaAdjust>();
  // Right away, so that the first drawing already keeps clear of the cut-outs.
  adjust->parentRectTransform = canvas.gameObject()->GetComponent<engine::Canvas>();
  if (adjust->parentRectTransform.get()) adjust->ApplySafeArea();
  return panel;
}

}  // namespace NimboKit
