/*
 * Turns a level's four target slots into one translated line. KeyOf chooses the text key by type,
 * and ObjectivesText fills in the amounts and joins the parts.
 */
#include "progress/map/objectives_text.h"

#include "game/enums.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "popups/player_texts.h"

namespace progress {

namespace {

using game::TARGET_TYPE;

// The key of an objective's words; a cookie's names its colour.
std::string KeyOf(const game::LevelTarget& target) {
  switch (target.type) {
    case TARGET_TYPE::SCORE:
      return "txt_goal_score";
    case TARGET_TYPE::COOKIE: {
      std::string_view color = game::ColorWord(target.color);
      // A colour without a word falls back to the general cookie text, while the word "red" would
      // give "txt_goal_cookie_red".
      return color.empty() ? "txt_goal_cookie" : "txt_goal_cookie_" + std::string(color);
    }
    case TARGET_TYPE::MARSHMALLOW:
      return "txt_goal_marshmallow";
    case TARGET_TYPE::WAFFLE:
      return "txt_goal_waffle";
    case TARGET_TYPE::COLLECTIBLE:
      return "txt_goal_collectible";
    case TARGET_TYPE::COLUMN_ROW_BREAKER:
      return "txt_goal_line_breaker";
    case TARGET_TYPE::BOMB_BREAKER:
      return "txt_goal_bomb";
    case TARGET_TYPE::X_BREAKER:
      return "txt_goal_x_breaker";
    case TARGET_TYPE::CAGE:
      return "txt_goal_cage";
    case TARGET_TYPE::RAINBOW:
      return "txt_goal_rainbow";
    case TARGET_TYPE::GINGERBREAD:
      return "txt_goal_gingerbread";
    case TARGET_TYPE::CHOCOLATE:
      return "txt_goal_chocolate";
    case TARGET_TYPE::ROCK_CANDY:
      return "txt_goal_rock_candy";
    case TARGET_TYPE::NONE:
      break;
  }
  // An empty key tells ObjectivesText to skip the slot.
  return {};
}

}  // namespace

std::string ObjectivesText(const game::LevelLoader& level) {
  std::string text;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    game::LevelTarget target = level.Target(slot);
    std::string key = KeyOf(target);
    if (key.empty() || target.amount <= 0) continue;
    // The separator goes in front of a part once there is text, so skipped slots leave no stray
    // one. Score, none, waffle and none give two parts and one separator; four skipped slots give
    // an empty string.
    if (!text.empty()) text += popups::PlayerText("txt_goal_separator");
    text += popups::PlayerText(key, std::to_string(target.amount));
  }
  return text;
}

}  // namespace progress
