#include "game/turn/level_result.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"
#include "game/configure.h"
#include "progress/game_data.h"
#include "progress/new_player_stock.h"

namespace game {

int32_t StarsForScore(int32_t score, int32_t score1Star, int32_t score2Star, int32_t score3Star) {
  if (score < score1Star) return 0;
  if (score < score2Star) return 1;
  if (score < score3Star) return 2;
  return 3;
}

int32_t StarBonus(int32_t stars, const Configure& configure) {
  switch (stars) {
    case 1:
      return configure.bonus1Star;
    case 2:
      return configure.bonus2Star;
    case 3:
      return configure.bonus3Star;
    default:
      return 0;
  }
}

progress::GameData& TheGameData() {
  if (progress::GameData* data = progress::GameData::instance()) return *data;
  // Added to an active object, it becomes the instance at once (and keeps itself across scenes).
  auto* data = engine::GameObject::Create("GameData")->AddComponent<progress::GameData>();
  progress::SetNewPlayerStock(*data);  // before it starts: a stored file keeps its own counts
  return *data;
}

void RecordWonLevel(progress::GameData& data, int32_t level, int32_t score, int32_t stars,
                    const Configure& configure) {
  // Both getters load the file first if the store has not started yet.
  int32_t opened = data.GetOpendedLevel();
  int64_t coins = static_cast<int64_t>(data.GetPlayerCoin()) + StarBonus(stars, configure);
  if (opened == level && level < configure.maxLevel) data.openedLevel = level + 1;
  data.playerCoin = static_cast<int32_t>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int32_t>::max()));
  // Rewrites the whole file from the fields, the two changes above included.
  data.SaveLevelStatistics(level, score, stars);
}

}  // namespace game
