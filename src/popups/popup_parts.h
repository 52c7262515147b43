#pragma once

// The pieces the plain popups are built from, in canvas units.

#include <functional>
#include <string>

#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace popups {

inline constexpr engine::Color kCream = engine::Color::FromHex(0xfff8ec);
inline constexpr engine::Color kChocolate = engine::Color::FromHex(0x5b2a0e);

// A popup's root object with its panel picture.
engine::GameObject* PopupRoot(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize);
engine::Image* AddPicture(const char* name, engine::Transform& parent, const std::string& picture,
                          engine::Vector2 size, engine::Vector2 position);
engine::Text* AddLabel(const char* name, engine::Transform& parent, const std::string& words, float fontSize,
                       engine::Vector2 position);
// A pill-shaped button with a label (the label is the button's child).
engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, std::function<void()> onClick);

}  // namespace popups
