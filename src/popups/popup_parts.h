#pragma once

// The pieces the plain popups are built from, in canvas units.

#include <functional>
#include <string>

#include "engine/math.h"
#include "game/ui/interface_parts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace popups {

inline constexpr engine::Color kCream = game::kInterfaceCream;
inline constexpr engine::Color kChocolate = game::kInterfaceChocolate;

// A popup's root object with its panel picture.
engine::GameObject* PopupRoot(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize);
engine::Image* AddPicture(const char* name, engine::Transform& parent, const std::string& picture,
                          engine::Vector2 size, engine::Vector2 position);
engine::Text* AddLabel(const char* name, engine::Transform& parent, const std::string& words, float fontSize,
                       engine::Vector2 position);
// A pill-shaped button with a label (the label is the button's child).
engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, std::function<void()> onClick);

// Button faces: green for going on, pink for the others, orange for paying, blue for videos.
inline constexpr const char* kGreenButton = "Pictures/UI/Button";
inline constexpr const char* kPinkButton = "Pictures/UI/ButtonPink";
inline constexpr const char* kOrangeButton = "Pictures/UI/ButtonOrange";
inline constexpr const char* kBlueButton = "Pictures/UI/ButtonBlue";
// A button of that face and size.
engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, engine::Vector2 size, const char* face,
                          std::function<void()> onClick);
// A picture that is a button.
engine::Button* AddPictureButton(const char* name, engine::Transform& parent, const std::string& picture,
                                 engine::Vector2 size, engine::Vector2 position,
                                 std::function<void()> onClick);
// The round "CloseButton" in a panel's top right corner.
engine::Button* AddCloseButton(engine::Transform& panel, engine::Vector2 panelSize,
                               std::function<void()> onClick);
// The ribbon across a popup's top with its title; answers the title's label.
engine::Text* AddTitleRibbon(engine::Transform& panel, float y, const std::string& title);
// A coin and a price on a button, the price left of centre's right: answers the price's label.
engine::Text* AddPriceTag(engine::Button& button, float x);
// The label of a button made above.
engine::Text* LabelOf(engine::Button& button);

}  // namespace popups
