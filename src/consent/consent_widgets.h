#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace NimboUserConsent {

// An on/off switch: a track with a knob that slides to the side of its value.
class ConsentSwitch : public engine::Component {
 public:
  bool isOn = false;
  std::function<void(bool)> onValueChanged;
  engine::Ref<engine::Image> track;
  engine::Ref<engine::Image> knob;

  // Sets the value without telling anyone (showing a stored state).
  void SetIsOnWithoutNotify(bool value);
  void Toggle();
  void ShowValue();
};

// A row `name` at `at`: its caption on the left, the switch "<name>Switch" on the right.
ConsentSwitch* AddConsentSwitch(const char* name, engine::Transform& parent, const std::string& caption,
                                engine::Vector2 at, float width);
// A text wrapped into a box of `size`, left-aligned.
engine::Text* AddTextBox(const char* name, engine::Transform& parent, const std::string& words,
                         float fontSize, engine::Vector2 at, engine::Vector2 size);
// A text-only button (a link look), `name` at `at`.
engine::Button* AddLinkButton(const char* name, engine::Transform& parent, const std::string& words,
                              float fontSize, engine::Vector2 at, engine::Vector2 size,
                              std::function<void()> onClick);
// The canvas of the active scene, or none.
engine::Transform* ActiveCanvas();
// Opens an address in the browser; this build has none, so the request is logged and traced.
void OpenAddress(const std::string& address);

}  // namespace NimboUserConsent
