/*
 * Gives the render components their behaviour and lists what is to be drawn. Rectangles are
 * computed from the transform on request, buttons pass taps and presses to their listeners, and
 * the timers advance in Update. The list functions walk the current world's objects afresh on each
 * call, filter out what is inactive or disabled, and return plain pointers that own nothing, so a
 * list should not be kept after its objects may be gone.
 */
#include "engine/render.h"

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

Canvas* UIElement::canvas() const {
  return gameObject()->GetComponentInParent<Canvas>();
}

Rect UIElement::CanvasRect() const {
  Vector3 center, scale;
  transform().WorldPlacement(center, scale);
  // Only the canvas position is taken off. A 100 x 100 element at (110, 50) with scale 1, under a
  // canvas at (100, 0), gives x = -40 and y = 0. Without a canvas the rectangle stays in world
  // coordinates.
  if (Canvas* root = canvas()) center -= root->transform().position();
  float w = size.x * scale.x, h = size.y * scale.y;
  return {center.x - w / 2, center.y - h / 2, w, h};
}

Rect SpriteMask::WorldRect() const {
  Vector3 center, scale;
  transform().WorldPlacement(center, scale);
  float w = size.x * scale.x, h = size.y * scale.y;
  return {center.x - w / 2, center.y - h / 2, w, h};
}

namespace {
// A listener may change the list (or destroy the button's object at the end of the frame).
void RunListeners(std::vector<std::function<void()>> listeners) {
  for (auto& listener : listeners) {
    // Calling an empty std::function would throw.
    if (listener) listener();
  }
}
}  // namespace

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (spendsMoney) {
    // An ignored tap does not restart the second: of taps at 10.0, 10.6 and 11.0, the middle one
    // is dropped and the last one counts. The time is stored before the listeners run, so a
    // listener that clicks the button again is ignored too.
    if (Time::unscaledTime() - lastSpendingClickTime_ < 1.0f) return;
    lastSpendingClickTime_ = Time::unscaledTime();
  }
  RunListeners(onClick);
}

void Button::PointerDown() {
  pressed = true;
  // Remembers whether this press was announced; PointerUp relies on it and not on the button's
  // state at release.
  pressTold_ = interactable && isActiveAndEnabled();
  if (pressTold_) RunListeners(onPointerDown);
}

void Button::PointerUp() {
  // The end of a press is told to whoever heard of its start, even when the button was hidden
  // meanwhile.
  pressed = false;
  if (!pressTold_) return;
  // Cleared before the listeners run, so a repeated PointerUp, even from one of them, tells nobody
  // twice.
  pressTold_ = false;
  RunListeners(onPointerUp);
}

// Playing the current state again restarts its time.
void Animator::Play(std::string stateName) {
  state = std::move(stateName);
  stateTime = 0;
}

void Animator::Update() {
  stateTime += Time::deltaTime();
}

void ParticleEffect::Update() {
  elapsed += Time::deltaTime();
  // Tested after adding the frame's time, so a duration of 0 ends on the first Update.
  if (destroyWhenDone && elapsed >= duration) GameObject::Destroy(gameObject());
}

}  // namespace engine

#include <algorithm>

#include "engine/world.h"

namespace engine {

namespace {
// Adds a node's elements before its children's, so children lie on top. The object's own active
// flag is enough, because the walk starts at an active canvas and an inactive node cuts off its
// whole branch. A disabled element is left out, but its children are still visited.
void CollectElements(Transform& node, std::vector<UIElement*>& out) {
  GameObject* object = node.gameObject();
  if (!object->activeSelf() || object->isDestroyed()) return;
  for (const auto& component : object->components()) {
    if (auto* element = ComponentAs<UIElement>(component.get()); element && element->enabled())
      out.push_back(element);
  }
  // A child with a disabled canvas is skipped as well, so disabling a nested canvas hides what is
  // under it.
  for (Transform* child : node.children()) {
    // A nested canvas draws on its own.
    if (!child->gameObject()->GetComponent<Canvas>()) CollectElements(*child, out);
  }
}
}  // namespace

std::vector<UIElement*> UIElementsInDrawOrder() {
  std::vector<Canvas*> canvases;
  for (const auto& object : World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled())
      canvases.push_back(canvas);
  }
  // The stable sort keeps canvases of equal order as they stand in the world's list, so their
  // overlap does not change from frame to frame.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UIElement*> elements;
  for (Canvas* canvas : canvases) CollectElements(canvas->transform(), elements);
  return elements;
}

std::vector<SpriteRenderer*> SpritesInDrawOrder() {
  std::vector<SpriteRenderer*> sprites;
  for (const auto& object : World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()); sprite && sprite->enabled())
        sprites.push_back(sprite);
    }
  }
  // The layer outweighs the order: layer 1 with order 0 comes after layer 0 with order 50.
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->sortingOrder < b->sortingOrder;
  });
  return sprites;
}

}  // namespace engine

namespace engine {

// The rectangles are copies taken now; a mask that moves later needs a new call.
std::vector<Rect> ActiveSpriteMasks() {
  std::vector<Rect> masks;
  for (const auto& object : World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (auto* mask = object->GetComponent<SpriteMask>(); mask && mask->enabled())
      masks.push_back(mask->WorldRect());
  }
  return masks;
}

}  // namespace engine
