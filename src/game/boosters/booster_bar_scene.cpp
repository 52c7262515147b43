#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "game/boosters/booster_bar.h"
#include "game/ui/interface_parts.h"

// The bar's objects: a tray under the board holding one group per in-play booster, each a button
// with the booster's picture, its stock in a bubble and the ring shown while it is active.

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

// Canvas units (540 x 960, origin at the centre, y up): below the tallest board (nine rows reach
// down to about -285) and above the bottom edge.
constexpr float kBarY = -382;
constexpr float kTrayHeight = 116;
constexpr float kRimWidth = 5;
constexpr float kCorner = 26;
constexpr Vector2 kButtonSize{90, 90};
constexpr Vector2 kIconSize{68, 68};
constexpr Vector2 kRingSize{104, 104};
constexpr Vector2 kBadgeSize{40, 40};
constexpr Vector2 kBadgeAt{34, -32};
constexpr Color kTrayFace = Color::FromHex(0xf6c6d6);
constexpr Color kCream = kInterfaceCream;
constexpr Color kChocolate = kInterfaceChocolate;

template <class T>
using Ref = engine::Ref<T>;

// One button of the bar and the bar's fields that hold its parts.
struct BarButton {
  const char* name;  // also the name of its picture in Pictures/Boosters
  void (Booster::*click)();
  Ref<GameObject> Booster::*group;
  Ref<engine::Button> Booster::*button;
  Ref<GameObject> Booster::*active;
  Ref<Text> Booster::*amount;
};

Image* AddTray(Transform& bar) {
  return AddRoundedPanel("Tray", bar, {kButtonSize.x, kTrayHeight}, {0, 0}, kTrayFace, kCorner, kRimWidth);
}

void AddGroup(Booster& bar, const BarButton& wanted) {
  GameObject* group = GameObject::Create(std::string(wanted.name) + " Booster", &bar.transform());
  Image* face = AddImage("Button", group->transform(), "Pictures/Boosters/Slot", kButtonSize, {0, 0});
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->size = kButtonSize;
  button->AddListener([&bar, click = wanted.click] { (bar.*click)(); });
  Transform& inside = face->transform();
  AddImage("Icon", inside, std::string("Pictures/Boosters/") + wanted.name, kIconSize, {0, 4});
  Image* ring = AddImage("Active", inside, "Pictures/Boosters/Active", kRingSize, {0, 0});
  AddImage("Badge", inside, "Pictures/Boosters/Badge", kBadgeSize, kBadgeAt);
  auto* amount = AddChild("Amount", inside, {kBadgeAt.x, kBadgeAt.y + 1})->AddComponent<Text>();
  amount->fontSize = 22;
  amount->bold = true;
  amount->size = kBadgeSize;
  amount->color = kCream;
  amount->outlineColor = kChocolate;
  ring->gameObject()->SetActive(false);
  bar.*wanted.group = group;
  bar.*wanted.button = button;
  bar.*wanted.active = ring->gameObject();
  bar.*wanted.amount = amount;
}

}  // namespace

Booster* BuildBoosterBar(Board& board, engine::Canvas& canvas) {
  GameObject* object = GameObject::Create("Booster Bar", &canvas.transform());
  object->transform().localPosition = {0, kBarY, 0};
  auto* bar = object->AddComponent<Booster>();
  bar->board = &board;
  bar->background = AddTray(object->transform());
  const BarButton buttons[] = {
      {"Single", &Booster::SingleBoosterClick, &Booster::singleBoosterGroup, &Booster::singleButton,
       &Booster::singleActive, &Booster::singleAmount},
      {"Row", &Booster::RowBoosterClick, &Booster::rowBoosterGroup, &Booster::rowButton, &Booster::rowActive,
       &Booster::rowAmount},
      {"Column", &Booster::ColumnBoosterClick, &Booster::columnBoosterGroup, &Booster::columnButton,
       &Booster::columnActive, &Booster::columnAmount},
      {"Rainbow", &Booster::RainbowBoosterClick, &Booster::rainbowBoosterGroup, &Booster::rainbowButton,
       &Booster::rainbowActive, &Booster::rainbowAmount},
      {"Oven", &Booster::OvenBoosterClick, &Booster::ovenBoosterGroup, &Booster::ovenButton,
       &Booster::ovenActive, &Booster::ovenAmount},
  };
  for (const BarButton& button : buttons) AddGroup(*bar, button);
  return bar;
}

}  // namespace game
