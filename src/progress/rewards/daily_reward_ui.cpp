/*
 * Puts one day's values into its cell's texts, tick and colours. The fields have to be set before
 * Refresh, which skips widgets that are not there.
 */
#include "progress/rewards/daily_reward_ui.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"

namespace progress {

void DailyRewardUI::Refresh() {
  if (engine::Text* text = txtDay.get()) text->text = std::to_string(day);
  if (engine::Text* text = txtReward.get()) text->text = std::to_string(reward);
  if (engine::GameObject* mark = tick.get()) mark->SetActive(isClaimed);
  // Colours set by an earlier Refresh are not put back here, so a cell should start from a fresh
  // template.
  if (!isAvailable && !isClaimed) return;  // the template's colours
  engine::Color color = isAvailable ? availableColor : claimedColor;
  if (engine::Image* image = imgBackground.get()) image->color = color;
  if (engine::Text* text = txtDay.get()) text->outlineColor = color;
  if (engine::Text* text = dayLabel.get()) text->outlineColor = color;
  for (engine::Text* text : {txtDay.get(), dayLabel.get(), txtReward.get()})
    if (text) text->color = engine::Color::white();
}

}  // namespace progress
