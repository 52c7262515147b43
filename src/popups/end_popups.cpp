#include "popups/end_popups.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"
#include "popups/ui_lose_popup.h"
#include "popups/ui_win_popup.h"

namespace popups {

namespace {

constexpr engine::Vector2 kWinPanel{480, 600};
constexpr engine::Vector2 kLosePanel{480, 460};
constexpr engine::Vector2 kStarSize{96, 96};
constexpr float kStarsY = 150;
constexpr engine::Vector2 kStarPositions[] = {{-112, kStarsY - 14}, {0, kStarsY + 6}, {112, kStarsY - 14}};

engine::Ref<engine::Image> Star(engine::Transform& parent, int index) {
  engine::Vector2 at = kStarPositions[index];
  AddPicture("Star Slot", parent, "Pictures/UI/StarGrey", kStarSize, at);
  return AddPicture("Star", parent, "Pictures/UI/StarGold", kStarSize, at);
}

}  // namespace

engine::GameObject* BuildWinPopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kWinPopup, parent, kWinPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* win = root->AddComponent<UIWinPopup>();
  win->levelText = AddLabel("Level", panel, "", 44, {0, 250});
  win->levelText->bold = true;
  win->star1 = Star(panel, 0);
  win->star2 = Star(panel, 1);
  win->star3 = Star(panel, 2);
  win->cake = AddPicture("Cake", panel, "", {120, 120}, {0, 30});
  AddLabel("Score Label", panel, "Score", 26, {0, -58});
  win->scoreText = AddLabel("Score", panel, "0", 40, {0, -96});
  win->scoreText->bold = true;
  AddLabel("Bonus Label", panel, "Bonus coins", 22, {-60, -150});
  win->bonusText = AddLabel("Bonus", panel, "0", 30, {90, -150});
  engine::GameObject* row = engine::GameObject::Create("Buttons", &panel);
  engine::Button* next =
      AddButton("Continue", row->transform(), "Next level", {0, -226}, [win] { win->MapAutoPopup(); });
  win->buttonText = next->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
  win->buttonRow = row;
  return root;
}

engine::GameObject* BuildLosePopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kLosePopup, parent, kLosePanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* lose = root->AddComponent<UILosePopup>();
  lose->levelText = AddLabel("Level", panel, "", 44, {0, 176});
  lose->levelText->bold = true;
  AddLabel("Title", panel, "Out of moves", 40, {0, 100});
  AddLabel("Score Label", panel, "Score", 26, {0, 24});
  lose->scoreText = AddLabel("Score", panel, "0", 40, {0, -16});
  lose->scoreText->bold = true;
  AddButton("Retry", panel, "Try again", {0, -150}, [lose] { lose->ReplayButtonClick(); });
  return root;
}

}  // namespace popups
