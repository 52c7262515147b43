/*
 * Reads the stored progress through the GameData instance into one ordered JSON object, or JSON
 * null when there is no instance.
 */
#include "app/sim/progress_json.h"

#include "progress/game_data.h"

namespace app {

nlohmann::ordered_json StoredProgressJson(int32_t level) {
  progress::GameData* data = progress::GameData::instance();
  if (!data) return nullptr;
  return {{"openedLevel", data->GetOpendedLevel()},
          {"coins", data->GetPlayerCoin()},
          {"levelScore", data->GetLevelScore(level)},
          {"levelStar", data->GetLevelStar(level)}};
}

}  // namespace app
