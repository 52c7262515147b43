/*
 * Turns booster names into types, then marks those in stock in the shared configuration, from
 * which the board takes them. Choosing must therefore come before the board builds the level.
 */
#include "app/sim/start_boosters.h"

#include <fmt/format.h>

#include "app/sim/play_session.h"
#include "engine/time.h"
#include "game/boosters/booster_stock.h"
#include "game/configure.h"
#include "game/turn/level_result.h"

namespace app {

std::optional<std::string> ParseStartBoosters(const std::vector<std::string>& names,
                                              std::vector<game::BOOSTER_TYPE>& chosen) {
  for (const std::string& name : names) {
    std::optional<game::BOOSTER_TYPE> type = game::BoosterTypeFromName(name);
    if (!type || !game::IsBeginBooster(*type)) {
      return fmt::format(
          "--begin: \"{}\" is not a start-of-level booster (BEGIN_FIVE_MOVES, BEGIN_RAINBOW_BREAKER, "
          "BEGIN_BOMB_BREAKER)",
          name);
    }
    // Types are appended in the order given, duplicates included, and entries already in `chosen`
    // are kept. An error stops at the first bad name, with the earlier good ones already added.
    chosen.push_back(*type);
  }
  return std::nullopt;
}

void ChooseStartBoosters(PlaySession& session, const std::vector<game::BOOSTER_TYPE>& chosen,
                         std::FILE* err) {
  game::Configure& configure = game::Configure::instance();
  for (game::BOOSTER_TYPE type : chosen) {
    // Stock is only read here, so naming a booster twice checks the same count twice and sets the
    // same flag; it does not ask for two.
    if (game::BoosterStock(game::TheGameData(), type) < 1) {
      std::string reason = fmt::format("start booster {} refused: no stock", game::ToName(type));
      if (err) std::fprintf(err, "crumblix-sim play: %s\n", reason.c_str());
      session.RecordRefused("begin", reason, {{"booster", game::ToName(type)}});
      // A refusal skips only this booster; the others are still considered.
      continue;
    }
    if (type == game::BOOSTER_TYPE::BEGIN_FIVE_MOVES) configure.beginFiveMoves = true;
    if (type == game::BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER) configure.beginRainbow = true;
    if (type == game::BOOSTER_TYPE::BEGIN_BOMB_BREAKER) configure.beginBombBreaker = true;
  }
}

}  // namespace app
