/*
 * Gathers the state of the running game into one JSON object, the form in which a session is
 * dumped. Sections about progress, lives, map and board are built here from the game's singletons
 * and the objects of the current world; the others come from the sibling state functions. A
 * section without its source in the present scene is typically null, so its key still appears. The
 * object is ordered, so the order of the assignments in SessionStateJson is the order in the
 * output.
 */
#include "app/sim/session_state.h"

#include <vector>

#include "app/sim/board_state_json.h"
#include "app/sim/session_ads.h"
#include "app/sim/session_consent.h"
#include "app/sim/session_identity_state.h"
#include "app/sim/session_language_state.h"
#include "app/sim/session_native.h"
#include "app/sim/session_rewards_state.h"
#include "app/sim/session_shop_state.h"
#include "app/sim/session_social_state.h"
#include "app/sim/session_statistics_state.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "kit/date_time_text.h"
#include "kit/scene_search.h"
#include "progress/game_data.h"
#include "progress/lives/lives.h"
#include "progress/map/ui_level.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Stars earned on levels above this number do not show in the progress section.
constexpr int32_t kLevelsShown = 100;

// Popups are made from templates, so their objects' names end with "(Clone)".
ordered_json OpenPopups() {
  ordered_json names = ordered_json::array();
  for (const auto& object : engine::World::Current().objects()) {
    // Destroyed objects can still be in the world's list, so they are skipped along with hidden
    // ones.
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    // Goes by name alone, so any shown object with this ending is listed, and two copies of one
    // template give the same name twice.
    if (object->name.ends_with("(Clone)")) names.push_back(object->name);
  }
  return names;
}

ordered_json Progress() {
  progress::GameData* data = progress::GameData::instance();
  if (!data) return nullptr;
  ordered_json stars = ordered_json::object();
  // Levels without stars are left out to keep the dump short: three stars on level 12 and none
  // elsewhere gives {"12": 3}. The keys are texts, as JSON requires.
  for (int32_t level = 1; level <= kLevelsShown; ++level)
    if (int32_t star = data->GetLevelStar(level); star > 0) stars[std::to_string(level)] = star;
  return {{"openedLevel", data->GetOpendedLevel()},
          {"coins", data->GetPlayerCoin()},
          {"stars", stars},
          {"stocks",
           {{"BEGIN_FIVE_MOVES", data->GetBeginFiveMoves()},
            {"BEGIN_RAINBOW_BREAKER", data->GetBeginRainbow()},
            {"BEGIN_BOMB_BREAKER", data->GetBeginBombBreaker()},
            {"SINGLE_BREAKER", data->GetSingleBreaker()},
            {"ROW_BREAKER", data->GetRowBreaker()},
            {"COLUMN_BREAKER", data->GetColumnBreaker()},
            {"RAINBOW_BREAKER", data->GetRainbowBreaker()},
            {"OVEN_BREAKER", data->GetOvenBreaker()}}}};
}

// Reads the shared configuration rather than the scene, so it has no null case.
ordered_json Lives() {
  const game::Configure& configure = game::Configure::instance();
  return {{"life", configure.life}, {"timer", progress::LifeTimerText(configure)}};
}

// The map's level buttons by status: the current level, and how many are opened and locked.
ordered_json Map() {
  std::vector<progress::UILevel*> buttons;
  for (const auto& object : engine::World::Current().objects())
    if (!object->isDestroyed() && object->activeInHierarchy())
      if (auto* button = object->GetComponent<progress::UILevel>()) buttons.push_back(button);
  // No shown level button means the map is not on screen.
  if (buttons.empty()) return nullptr;
  // The current level is counted in neither total: 20 buttons with level 5 current, four opened
  // and 15 locked give levels 20, current 5, opened 4, locked 15. Current stays 0 if no button has
  // that status, and the last one found wins if several do.
  int32_t current = 0, opened = 0, locked = 0;
  for (const progress::UILevel* button : buttons) {
    if (button->status == game::MAP_LEVEL_STATUS::CURRENT) current = button->level;
    if (button->status == game::MAP_LEVEL_STATUS::OPENED) ++opened;
    if (button->status == game::MAP_LEVEL_STATUS::LOCKED) ++locked;
  }
  return {{"levels", buttons.size()}, {"current", current}, {"opened", opened}, {"locked", locked}};
}

ordered_json Board() {
  game::Board* board = NimboKit::FindActiveComponent<game::Board>();
  if (!board) return nullptr;
  // The seed is a filler here: it is not among the keys copied below, and the session's real seed
  // is written by SessionStateJson.
  StateHeader header{.level = game::LevelLoader::instance().level, .seed = 0, .status = PlayStatus::Settled};
  ordered_json state = BoardStateJson(*board, game::LevelLoader::instance(), header);
  ordered_json brief;
  // Picks a few keys from the full board state, leaving out the rest. A key that the board state
  // lacks is skipped, so readers must not count on all of them.
  for (const char* key : {"level", "state", "moveLeft", "score", "star", "targets", "tutorial"})
    if (state.contains(key)) brief[key] = state[key];
  return brief;
}

}  // namespace

ordered_json SessionStateJson(const SessionStateHeader& header) {
  ordered_json state;
  state["status"] = header.status;
  state["seed"] = header.seed;
  state["life"] = header.life;
  state["frame"] = engine::Time::frameCount();
  // The game's wall clock in UTC, not the time of the machine.
  state["now"] = NimboKit::FormatDateTime(engine::WallClock::Current().UtcNow());
  state["scene"] = engine::SceneManager::activeSceneName();
  state["popups"] = OpenPopups();
  state["progress"] = Progress();
  state["lives"] = Lives();
  state["map"] = Map();
  state["board"] = Board();
  state["daily"] = DailyRewardsStateJson();
  state["wheel"] = LuckySpinStateJson();
  state["shop"] = ShopStateJson();
  state["consent"] = SessionConsentJson();
  state["sound"] = SoundState();
  state["rateUs"] = RateUsState();
  state["nativePopups"] = NativePopupsState();
  state["ads"] = AdsState();
  state["language"] = LanguageStateJson();
  state["identity"] = IdentityStateJson();
  state["vpn"] = VpnStateJson();
  state["statistics"] = StatisticsStateJson();
  state["social"] = SocialStateJson();
  return state;
}

}  // namespace app
