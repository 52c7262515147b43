/*
 * Turns the path or name of a scene object into a tap at its place on the screen. The object is
 * found first, then its tap point is worked out from its canvas rectangle or its world position,
 * and a hit test confirms that a touch there would reach it. A tap that passes is queued as input
 * events, so the game handles it through its usual input path. Otherwise the caller gets a text
 * with the reason and nothing is queued.
 */
#include "app/sim/session_tap.h"

#include <sstream>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace app {

namespace {

// "MapScene/Levels/Level12" gives three parts, and an empty text gives none, which
// FindSessionObject relies on.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  for (std::string part; std::getline(stream, part, '/');) parts.push_back(part);
  return parts;
}

// A hit on a descendant counts, as when a label lies on top of its button.
bool Within(const engine::GameObject* hit, const engine::GameObject* target) {
  return hit && (hit == target || hit->transform().IsChildOf(&target->transform()));
}

std::string NameOf(const engine::GameObject* object) {
  return object ? "\"" + object->name + "\"" : "nothing";
}

// The tap point of an interface element, or a refusal.
std::optional<std::string> UITapPoint(engine::GameObject& object, engine::UIElement& element,
                                      engine::Vector2& screen) {
  engine::Rect rect = element.CanvasRect();
  engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  // Filled in even when the tap is then refused, so the caller must look at the refusal before
  // using the point.
  screen = engine::CanvasToScreen(centre);
  engine::UIElement* hit = engine::RaycastUI(centre);
  // Hitting nothing at all is a refusal too, not just hitting another element.
  if (!Within(hit ? hit->gameObject() : nullptr, &object))
    return "covered by " + NameOf(hit ? hit->gameObject() : nullptr);
  return std::nullopt;
}

std::optional<std::string> WorldTapPoint(engine::GameObject& object, engine::Vector2& screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return "there is no camera to see it";
  engine::Vector3 point = camera->WorldToScreenPoint(object.transform().position());
  screen = {point.x, point.y};
  // Interface elements come before the world: whatever element lies over the point blocks the tap,
  // even when the collider below is the right one.
  if (engine::UIElement* over = engine::RaycastUI(engine::ScreenToCanvas(screen)))
    return "covered by " + NameOf(over->gameObject());
  // The collider test works in world units, so it takes the object's position and not the screen
  // point.
  engine::Collider2D* hit =
      engine::Physics2D::OverlapPoint({object.transform().position().x, object.transform().position().y});
  if (!Within(hit ? hit->gameObject() : nullptr, &object))
    return "covered by " + NameOf(hit ? hit->gameObject() : nullptr);
  return std::nullopt;
}

}  // namespace

engine::GameObject* FindSessionObject(const std::string& pathOrName) {
  std::vector<std::string> parts = Split(pathOrName);
  if (parts.empty()) return nullptr;
  if (parts.size() == 1) return engine::GameObject::Find(parts[0]);
  for (const auto& object : engine::World::Current().objects()) {
    // A path starts at a root object, so objects with a parent are passed over here.
    if (object->isDestroyed() || object->transform().parent() || object->name != parts[0]) continue;
    engine::Transform* at = &object->transform();
    // Goes down one path part at a time, starting with the second. A part without a match makes
    // the pointer null and ends the walk; among live children of the same name the last one is
    // taken.
    for (size_t k = 1; at && k < parts.size(); ++k) {
      engine::Transform* next = nullptr;
      for (engine::Transform* child : at->children())
        if (child->gameObject()->name == parts[k] && !child->gameObject()->isDestroyed()) next = child;
      at = next;
    }
    // If the path breaks off under this root, the search goes on with other roots of the same
    // name.
    if (at) return at->gameObject();
  }
  return nullptr;
}

std::optional<std::string> QueueSessionTap(const std::string& pathOrName) {
  engine::GameObject* object = FindSessionObject(pathOrName);
  if (!object) return "there is no object \"" + pathOrName + "\"";
  if (!object->activeInHierarchy()) return "\"" + pathOrName + "\" is not shown";
  engine::Vector2 screen;
  std::optional<std::string> refusal;
  // Buttons are tried before plain interface elements because a Button is also passed as a
  // UIElement; in the other order a disabled button would be tapped like a picture.
  if (auto* button = object->GetComponent<engine::Button>()) {
    if (!button->interactable || !button->enabled()) return "\"" + pathOrName + "\" does not take taps now";
    refusal = UITapPoint(*object, *button, screen);
  } else if (auto* element = object->GetComponent<engine::UIElement>()) {
    refusal = UITapPoint(*object, *element, screen);
  } else if (object->GetComponent<engine::Collider2D>()) {
    refusal = WorldTapPoint(*object, screen);
  } else {
    return "\"" + pathOrName + "\" cannot be tapped";
  }
  if (refusal) return "\"" + pathOrName + "\" is " + *refusal;
  // The hit test alone does not rule out a point beyond the screen's edge. Points exactly on the
  // edge are accepted.
  if (screen.x < 0 || screen.y < 0 || screen.x > engine::Screen::width() ||
      screen.y > engine::Screen::height())
    return "\"" + pathOrName + "\" is off the screen";
  // Down must come before Up, and both use the same point, so the pair reads as a tap and not as a
  // drag.
  engine::Input::Queue({engine::PointerEventType::Down, screen});
  engine::Input::Queue({engine::PointerEventType::Up, screen});
  return std::nullopt;
}

}  // namespace app
