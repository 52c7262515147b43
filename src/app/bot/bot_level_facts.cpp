/*
 * Condenses a loaded level into the numbers and names a report can print. ReadLevelFacts copies
 * the plain figures, has ObjectiveText word the objectives, then scans the layers and generation
 * settings, passing names through AddOnce because several sources can yield the same one. The
 * level is only read.
 */
#include "app/bot/bot_level_facts.h"

#include <algorithm>

#include "game/enums.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/turn/objective_kinds.h"

namespace app {

namespace {

// Keeps the order in which names were first seen.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string ObjectiveText(const game::LevelTarget& target) {
  std::string text = std::to_string(target.amount) + " " + std::string(game::ToName(target.type));
  // A colour shows only when it is above 0 and the type has colours. Cookies get the colour's
  // word; other types, and cookies whose colour has no word, get the number, so colour 3 then ends
  // the text in " 3".
  if (target.color > 0 && game::TargetHasColor(target.type)) {
    std::string_view word =
        target.type == game::TARGET_TYPE::COOKIE ? game::ColorWord(target.color) : std::string_view();
    text += " " + (word.empty() ? std::to_string(target.color) : std::string(word));
  }
  return text;
}

// Pairs a test with the name to print, so another kind takes one more table row.
struct KindName {
  bool (*is)(game::ITEM_TYPE);
  const char* name;
};

}  // namespace

BotLevelFacts ReadLevelFacts(const game::LevelLoader& level) {
  BotLevelFacts facts;
  facts.rows = level.row;
  facts.columns = level.column;
  facts.moves = level.moves;
  facts.star1 = level.score1Star;
  facts.star2 = level.score2Star;
  facts.star3 = level.score3Star;
  // Slots count from 1; one without a type or a positive amount adds no entry.
  for (int32_t slot = 1; slot <= 4; ++slot) {
    game::LevelTarget target = level.Target(slot);
    if (target.type != game::TARGET_TYPE::NONE && target.amount > 0)
      facts.objectives.push_back(ObjectiveText(target));
  }
  if (std::any_of(level.waffleLayerData.begin(), level.waffleLayerData.end(),
                  [](game::WAFFLE_TYPE w) { return w != game::WAFFLE_TYPE::NONE; }))
    AddOnce(facts.obstacles, "waffle");
  if (std::any_of(level.cageLayerData.begin(), level.cageLayerData.end(),
                  [](game::CAGE_TYPE c) { return c != game::CAGE_TYPE::NONE; }))
    AddOnce(facts.obstacles, "cage");
  static const KindName kObstacles[] = {{game::IsChocolate, "chocolate"},
                                        {game::IsRockCandy, "rock candy"},
                                        {game::IsMarshmallow, "marshmallow"},
                                        {game::IsGingerbread, "gingerbread"},
                                        {game::IsCollectible, "collectible"}};
  static const KindName kBreakers[] = {{game::IsColumnBreaker, "column breaker"},
                                       {game::IsRowBreaker, "row breaker"},
                                       {game::IsBombBreaker, "bomb breaker"},
                                       {game::IsXBreaker, "X breaker"},
                                       {game::IsRainbow, "rainbow"}};
  for (game::ITEM_TYPE item : level.itemLayerData) {
    for (const KindName& kind : kObstacles)
      if (kind.is(item)) AddOnce(facts.obstacles, kind.name);
    for (const KindName& kind : kBreakers)
      if (kind.is(item)) AddOnce(facts.breakers, kind.name);
  }
  // Gingerbread and collectibles are also listed when the item layer holds none: the level's
  // settings suffice. Gingerbread needs both a filled list and a maximum above 0.
  if (!level.usingGingerbreads.empty() && level.maxGingerbread > 0) AddOnce(facts.obstacles, "gingerbread");
  if (!level.collectibleGenerateMarkers.empty()) AddOnce(facts.obstacles, "collectible");
  return facts;
}

}  // namespace app
