#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Render components are plain data: the front end draws them, headless runs ignore them.

// A picture in world space. `sprite` is a resource name ("Pictures/Cookies/blue"); the
// picture is drawn `size` world units large, times the transform's world scale, centred.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer : public Component {
 public:
  // Sprites on this sorting layer or above are drawn over the user interface (flying copies
  // that land on the objective bar).
  static constexpr int kOverInterfaceLayer = 10;

  std::string sprite;
  // VisibleInsideMask: drawn only where it lies over an active SpriteMask (board cells hide
  // the pieces that fall in from above the board).
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  engine::Color color = Color::white();
  Vector2 size{1, 1};
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
};

// A world rectangle, `size` large and centred on the transform, inside which masked sprites show.
class SpriteMask : public Component {
 public:
  Vector2 size{1, 1};
  Rect WorldRect() const;
};

// The root of a user-interface layer: children are laid out in canvas units of a
// 540 x 960 reference screen (origin at the centre, y up), scaled to fit the window, and
// drawn over the world in hierarchy order. Canvases draw by `sortingOrder`.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 540;
  static constexpr float kReferenceHeight = 960;
  int sortingOrder = 0;
};

// A rectangle of the user interface, `size` canvas units large, centred on the transform.
class UIElement : public Component {
 public:
  Vector2 size{100, 100};
  bool raycastTarget = true;  // takes pointer hits (and so hides what lies under it)
  // The element's rectangle in canvas units.
  Rect CanvasRect() const;
  Canvas* canvas() const;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public UIElement {
 public:
  std::string sprite;  // empty: a plain rectangle of `color`
  engine::Color color = Color::white();
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  float cornerRadius = 0;  // for plain rectangles
};

enum class TextAlignment { Left, Center, Right };

class Text : public UIElement {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 32;
  bool bold = false;
  engine::Color color = Color::white();
  TextAlignment alignment = TextAlignment::Center;
  engine::Color outlineColor = Color::clear();
};

// A tappable element. Buttons that spend money ignore taps for one second after a tap.
class Button : public UIElement {
 public:
  bool interactable = true;
  bool spendsMoney = false;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
  void RemoveAllListeners() { onClick.clear(); }
  // Runs the listeners as a tap does (also used by tests and the sim).
  void Click();
  bool pressed = false;  // the pointer went down on it and has not been released

  // Told when the pointer goes down on the button and when that press ends, wherever the
  // pointer is then (a tap also clicks when it ends over the button).
  std::vector<std::function<void()>> onPointerDown;
  std::vector<std::function<void()>> onPointerUp;
  void PointerDown();
  void PointerUp();

 private:
  float lastSpendingClickTime_ = -1000;
  bool pressTold_ = false;  // the down listeners ran for the current press
};

// Named animation states as data; the front end may show them.
class Animator : public Component {
 public:
  std::string state;
  float stateTime = 0;  // seconds since the state began
  void Play(std::string stateName);
  void SetTrigger(const std::string& trigger) { Play(trigger); }
  void Update() override;
};

// A named one-shot effect ("Effects/Moves Ring", "explosion"): drawn for `duration`
// seconds by the front end, then the object destroys itself when `destroyWhenDone`.
class ParticleEffect : public Component {
 public:
  std::string effect;
  engine::Color color = Color::white();
  float duration = 0.6f;
  float elapsed = 0;
  float size = 1;
  bool destroyWhenDone = true;
  int sortingOrder = 100;
  void Update() override;
};

}  // namespace engine

namespace engine {

// Every active interface element in drawing order: canvases by sorting order (then
// creation), inside a canvas depth first in hierarchy order. Later ones lie on top.
std::vector<UIElement*> UIElementsInDrawOrder();
// Every active sprite renderer in drawing order: by sorting layer, sorting order, creation.
std::vector<SpriteRenderer*> SpritesInDrawOrder();
// Every active sprite mask's world rectangle.
std::vector<Rect> ActiveSpriteMasks();

}  // namespace engine
