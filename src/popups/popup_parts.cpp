/*
 * Builds popup pieces as small object trees: a root with a rim and a face, then pictures, labels
 * and buttons placed on it by position. The larger pieces are put together from AddPicture and
 * AddLabel and then adjust the returned component, so a change to those two defaults reaches
 * nearly all of them. Child names matter, since LabelOf finds a button's text by name.
 */
#include "popups/popup_parts.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/ui/interface_parts.h"

namespace popups {

namespace {

constexpr engine::Vector2 kButtonSize{220, 72};
constexpr engine::Color kRim = kChocolate;
constexpr engine::Color kFace = engine::Color::FromHex(0xd9577e);
constexpr float kRimWidth = 6;
constexpr float kCorner = 30;
constexpr float kLabelWidth = 440;

}  // namespace

engine::GameObject* PopupRoot(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  // A width of zero or less asks for a bare root, without rim or face, for popups that bring their
  // own look.
  if (panelSize.x <= 0) return root;
  auto* rim = root->AddComponent<engine::Image>();
  rim->color = kRim;
  rim->size = panelSize;
  rim->cornerRadius = kCorner;
  engine::GameObject* face = engine::GameObject::Create("Face", &root->transform());
  auto* inner = face->AddComponent<engine::Image>();
  inner->color = kFace;
  // The rim is what the smaller face leaves uncovered: a 500 by 320 panel gets a 488 by 308 face.
  // The corner radius shrinks by the same 6, from 30 to 24, which keeps the border even around the
  // corners.
  inner->size = {panelSize.x - 2 * kRimWidth, panelSize.y - 2 * kRimWidth};
  inner->cornerRadius = kCorner - kRimWidth;
  inner->raycastTarget = false;
  return root;
}

engine::Image* AddPicture(const char* name, engine::Transform& parent, const std::string& picture,
                          engine::Vector2 size, engine::Vector2 position) {
  return game::AddImage(name, parent, picture, size, position);
}

engine::Text* AddLabel(const char* name, engine::Transform& parent, const std::string& words, float fontSize,
                       engine::Vector2 position) {
  auto* text = game::AddChild(name, parent, position)->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = fontSize;
  // The height follows the font, so size 40 gives a box 60 high. Callers that need another box
  // overwrite size afterwards.
  text->size = {kLabelWidth, fontSize * 1.5f};
  text->color = kCream;
  text->outlineColor = kChocolate;
  return text;
}

engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, std::function<void()> onClick) {
  return AddButton(name, parent, label, position, kButtonSize, kGreenButton, std::move(onClick));
}

engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, engine::Vector2 size, const char* face,
                          std::function<void()> onClick) {
  engine::GameObject* object = game::AddChild(name, parent, position);
  auto* picture = object->AddComponent<engine::Image>();
  picture->sprite = face;
  picture->size = size;
  auto* button = object->AddComponent<engine::Button>();
  button->size = size;
  button->AddListener(std::move(onClick));
  // LabelOf looks for this exact child name, so the two must change together.
  engine::Text* text = AddLabel("Label", object->transform(), label, 30, {0, 2});
  text->bold = true;
  // Narrows the default 440 box to the button, leaving 12 units on each side: 196 for a button 220
  // wide.
  text->size = {size.x - 24, 45};
  return button;
}

engine::Button* AddPictureButton(const char* name, engine::Transform& parent, const std::string& picture,
                                 engine::Vector2 size, engine::Vector2 position,
                                 std::function<void()> onClick) {
  engine::Image* image = AddPicture(name, parent, picture, size, position);
  // The picture is the button's click surface, so it has to take raycasts.
  image->raycastTarget = true;
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->size = size;
  button->AddListener(std::move(onClick));
  return button;
}

engine::Button* AddCloseButton(engine::Transform& panel, engine::Vector2 panelSize,
                               std::function<void()> onClick) {
  constexpr engine::Vector2 kCloseSize{64, 64};
  // Measured from the panel's centre: a 500 by 320 panel puts the button at 224, 134. Being 64
  // wide, it sticks out 6 units past the top and right edges.
  engine::Vector2 at{panelSize.x / 2 - 26, panelSize.y / 2 - 26};
  return AddPictureButton("CloseButton", panel, "Pictures/Boosters/Close", kCloseSize, at,
                          std::move(onClick));
}

engine::Text* AddTitleRibbon(engine::Transform& panel, float y, const std::string& title) {
  AddPicture("Ribbon", panel, "Pictures/UI/Ribbon", {420, 100}, {0, y});
  // Long titles take a smaller size so that they stay on one line.
  float fontSize = title.size() > 10 ? 36 : 42;
  // The length test counts bytes: 10 still gives size 42, while 11 gives 36.
  engine::Text* text = AddLabel("Title", panel, title, fontSize, {0, y + 8});
  text->bold = true;
  text->size = {340, 60};
  return text;
}

engine::Text* AddPriceTag(engine::Button& button, float x) {
  AddPicture("Coin", button.transform(), "Pictures/Boosters/Coin", {38, 38}, {x, 2});
  // Starts empty for the caller to fill. The box is 80 wide around x + 64, so it begins at x + 24,
  // just past the coin's edge at x + 19. Left alignment keeps short and long prices equally close
  // to the coin.
  engine::Text* price = AddLabel("Price", button.transform(), "", 30, {x + 64, 2});
  price->bold = true;
  price->size = {80, 45};
  price->alignment = engine::TextAlignment::Left;
  return price;
}

// Answers null for a button without such a child, as AddPictureButton makes them.
engine::Text* LabelOf(engine::Button& button) {
  engine::Transform* label = button.transform().Find("Label");
  return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace popups
