/*
 * Describes the current screen as JSON by walking the interface elements in draw order and the
 * board's tile sprites. Both are first brought to engine screen pixels, elements through the
 * canvas mapping and tiles through the main camera, and then flipped to picture coordinates in
 * PictureRect. It reads live scene objects, so the scene must be built and the screen size set
 * beforehand.
 */
#include "app/sim/screen_layout_json.h"

#include <algorithm>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/transform.h"

namespace app {

namespace {

using nlohmann::json;

float ScreenHeight() {
  return static_cast<float>(engine::Screen::height());
}

// A rectangle in engine screen pixels (y up) as picture pixels (y down).
json PictureRect(const engine::Rect& screen) {
  // The rectangle's top edge becomes its y: on a screen 960 high, y 100 with height 50 becomes 960
  // - 150 = 810.
  return {{"x", screen.x},
          {"y", ScreenHeight() - (screen.y + screen.height)},
          {"width", screen.width},
          {"height", screen.height}};
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  // Each parent's name goes in front, so the path reads from the root down, as in
  // "Root/Panel/Button".
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// The first matching cast decides, and an element that matches none of them is reported as a
// panel.
const char* KindOf(engine::UIElement* element) {
  if (dynamic_cast<engine::Button*>(element)) return "button";
  if (dynamic_cast<engine::Text*>(element)) return "text";
  if (dynamic_cast<engine::Image*>(element)) return "image";
  return "panel";
}

engine::Rect CanvasRectOnScreen(const engine::Rect& canvas) {
  // Sorting the corners first handles negative sizes: x 100 with width -40 spans 60 to 100, so the
  // width is not reported as negative.
  engine::Vector2 low = engine::CanvasToScreen(
      {std::min(canvas.x, canvas.x + canvas.width), std::min(canvas.y, canvas.y + canvas.height)});
  engine::Vector2 high = engine::CanvasToScreen(
      {std::max(canvas.x, canvas.x + canvas.width), std::max(canvas.y, canvas.y + canvas.height)});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

json Elements() {
  json elements = json::array();
  for (engine::UIElement* element : engine::UIElementsInDrawOrder()) {
    elements.push_back({{"path", PathOf(*element->gameObject())},
                        {"kind", KindOf(element)},
                        {"takesTaps", element->raycastTarget},
                        {"rect", PictureRect(CanvasRectOnScreen(element->CanvasRect()))}});
  }
  return elements;
}

// The union of the board's cells on screen.
json BoardRect() {
  engine::GameObject* board = engine::GameObject::Find("Board");
  engine::Camera* camera = engine::Camera::main();
  // Without a board or a main camera there is nothing to project, and the result is JSON null.
  if (!board || !camera) return nullptr;
  bool any = false;
  float left = 0, right = 0, bottom = 0, top = 0;
  std::string leftmost, rightmost;
  for (auto* sprite : board->GetComponentsInChildren<engine::SpriteRenderer>()) {
    // The cells' floor; the edge pictures around it are mostly transparent margin.
    if (!sprite->enabled() || sprite->sprite.empty() || sprite->gameObject()->name != "Tile") continue;
    engine::Vector3 centre, scale;
    sprite->transform().WorldPlacement(centre, scale);
    // A mirrored sprite has a negative scale; the absolute value keeps low and high in order. Size
    // 1 at scale -2 gives a half extent of 1.
    engine::Vector3 half{std::abs(sprite->size.x * scale.x) / 2, std::abs(sprite->size.y * scale.y) / 2, 0};
    engine::Vector3 low = camera->WorldToScreenPoint({centre.x - half.x, centre.y - half.y, 0});
    engine::Vector3 high = camera->WorldToScreenPoint({centre.x + half.x, centre.y + half.y, 0});
    // The names are chosen before left and right are updated, because the comparison needs the old
    // bounds. On a tie the earlier tile keeps its place.
    if (!any || low.x < left) leftmost = PathOf(*sprite->gameObject()) + " " + sprite->sprite;
    if (!any || high.x > right) rightmost = PathOf(*sprite->gameObject()) + " " + sprite->sprite;
    // The first tile sets the bounds outright. Merging it with the initial zeros would stretch the
    // rectangle to the screen's origin: a lone tile starting at 200 would report a left edge of 0.
    left = any ? std::min(left, low.x) : low.x;
    bottom = any ? std::min(bottom, low.y) : low.y;
    right = any ? std::max(right, high.x) : high.x;
    top = any ? std::max(top, high.y) : high.y;
    any = true;
  }
  // A board with no enabled, pictured tile also gives null, not an empty rectangle.
  if (!any) return nullptr;
  json rect = PictureRect({left, bottom, right - left, top - bottom});
  rect["leftmost"] = leftmost;
  rect["rightmost"] = rightmost;
  return rect;
}

}  // namespace

json ScreenLayoutJson() {
  auto width = static_cast<float>(engine::Screen::width());
  return {{"screen", {{"width", width}, {"height", ScreenHeight()}}},
          {"safeArea", PictureRect(engine::Screen::safeArea())},
          {"elements", Elements()},
          {"board", BoardRect()}};
}

}  // namespace app
