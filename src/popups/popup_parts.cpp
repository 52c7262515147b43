#include "popups/popup_parts.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/ui/interface_parts.h"

namespace popups {

namespace {

constexpr engine::Vector2 kButtonSize{220, 72};
constexpr engine::Color kRim = engine::Color::FromHex(0x5b2a0e);
constexpr engine::Color kFace = engine::Color::FromHex(0xd9577e);
constexpr float kRimWidth = 6;
constexpr float kCorner = 30;
constexpr float kLabelWidth = 440;

}  // namespace

engine::GameObject* PopupRoot(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  if (panelSize.x <= 0) return root;
  auto* rim = root->AddComponent<engine::Image>();
  rim->color = kRim;
  rim->size = panelSize;
  rim->cornerRadius = kCorner;
  engine::GameObject* face = engine::GameObject::Create("Face", &root->transform());
  auto* inner = face->AddComponent<engine::Image>();
  inner->color = kFace;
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
  text->size = {kLabelWidth, fontSize * 1.5f};
  text->color = kCream;
  text->outlineColor = kChocolate;
  return text;
}

engine::Button* AddButton(const char* name, engine::Transform& parent, const std::string& label,
                          engine::Vector2 position, std::function<void()> onClick) {
  engine::GameObject* object = game::AddChild(name, parent, position);
  auto* picture = object->AddComponent<engine::Image>();
  picture->sprite = "Pictures/UI/Button";
  picture->size = kButtonSize;
  auto* button = object->AddComponent<engine::Button>();
  button->size = kButtonSize;
  button->AddListener(std::move(onClick));
  AddLabel("Label", object->transform(), label, 30, {0, 2})->bold = true;
  return button;
}

}  // namespace popups
