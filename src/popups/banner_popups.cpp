/*
 * Builds two popups from code: one made of large words only, and one that shows the level's
 * objectives as a centred row of icons. Both start from PopupRoot, add a Popup component and
 * return the root.
 */
#include "popups/banner_popups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/level_loader.h"
#include "game/turn/objective_kinds.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"

namespace popups {

namespace {

constexpr engine::Vector2 kBannerPanel{460, 170};
constexpr engine::Vector2 kTargetPanel{460, 300};
constexpr float kIconSpacing = 100;
constexpr engine::Vector2 kIconSize{72, 72};

}  // namespace

engine::GameObject* BuildBannerPopup(const std::string& name, engine::Transform* parent,
                                     const std::string& words, bool dims) {
  // Without dims the panel gets no size and the background no alpha, so the board stays in view
  // around the words.
  engine::GameObject* root = PopupRoot(name, parent, dims ? kBannerPanel : engine::Vector2{0, 0});
  auto* popup = root->AddComponent<Popup>();
  if (!dims) popup->backgroundColor.a = 0;
  engine::Text* label = AddLabel("Words", root->transform(), words, 64, {0, 0});
  label->bold = true;
  return root;
}

engine::GameObject* BuildTargetPopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kTargetPopup, parent, kTargetPanel);
  root->AddComponent<Popup>();
  const game::LevelLoader& level = game::LevelLoader::instance();
  AddLabel("Level", root->transform(), PlayerText("txt_level", std::to_string(level.level)), 40, {0, 100})
      ->bold = true;
  AddLabel("Title", root->transform(), PlayerText("txt_targets"), 30, {0, 52});
  // Collected before anything is drawn, because the row's start depends on how many are shown. A
  // slot whose target has no icon is skipped and leaves no gap.
  std::vector<std::pair<game::SlotIcon, int32_t>> shown;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    game::LevelTarget target = level.Target(slot);
    if (auto icon = game::ObjectiveIcon(target.type, target.color, nullptr))
      shown.emplace_back(*icon, target.amount);
  }
  // Centres the row on 0: three icons start at -100 * 2 / 2 = -100 and stand at -100, 0 and 100.
  float x = -kIconSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (const auto& [icon, amount] : shown) {
    engine::Image* picture = AddPicture("Icon", root->transform(), icon.picture, kIconSize, {x, -20});
    // Scales the picture alone; the amount hangs on the root and keeps its size.
    picture->transform().localScale = {icon.scale, icon.scale, 1};
    AddLabel("Amount", root->transform(), std::to_string(amount), 30, {x, -86});
    x += kIconSpacing;
  }
  return root;
}

}  // namespace popups
