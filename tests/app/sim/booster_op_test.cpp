// The booster operation of a play script: a booster with stock works on its cells and is spent;
// one that cannot is refused in the trace and spends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/play_script_runner.h"
#include "app/sim/play_session.h"
#include "engine/files.h"
#include "game/board/board_fixture.h"
#include "game/boosters/booster_stock.h"
#include "game/configure.h"
#include "game/turn/level_result.h"
#include "progress/game_data.h"
#include "support/scratch_folder.h"

namespace app {
namespace {

// Plays one scripted booster operation per table row through RunPlayScript on a freshly opened
// PlaySession, then compares the session's trace, the saved stock and the board with what the row
// expects. CountEvents tallies trace entries by their "event" field, so a row is judged by how
// many "refused" and "destroy" entries it left. Rows share the Configure instance and the data
// folder path, which is why each one sets both up before it opens its session.
size_t CountEvents(const nlohmann::ordered_json& events, const std::string& kind) {
  size_t count = 0;
  for (const auto& entry : events) count += entry["event"] == kind ? 1 : 0;
  return count;
}

TEST(BoosterOperation, ABoosterIsSpentOnItsCellsOrRefusedWithNothingSpent) {
  struct Case {
    const char* name;
    game::BOOSTER_TYPE type;
    int32_t stock;
    std::vector<std::pair<int, int>> cells;
    bool used;
  } cases[] = {
      {"single with stock", game::BOOSTER_TYPE::SINGLE_BREAKER, 1, {{2, 3}}, true},
      {"single without stock", game::BOOSTER_TYPE::SINGLE_BREAKER, 0, {{2, 3}}, false},
      {"rainbow on a breaker", game::BOOSTER_TYPE::RAINBOW_BREAKER, 2, {{2, 2}}, false},
      {"row off the board", game::BOOSTER_TYPE::ROW_BREAKER, 2, {{7, 0}}, false},
      {"a start-of-level booster", game::BOOSTER_TYPE::BEGIN_FIVE_MOVES, 2, {{2, 3}}, false},
      {"oven with one cell", game::BOOSTER_TYPE::OVEN_BREAKER, 1, {{0, 0}}, false},
      {"oven with two cells", game::BOOSTER_TYPE::OVEN_BREAKER, 1, {{0, 0}, {4, 4}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    crumblix_test::ScratchFolder folder;
    engine::DataFolder::SetPath(folder.path());
    game::Configure::instance().Reset();
    // Cell {7, 0} is off this five by five board whichever index is the row.
    game::testing::LoadBoardLevel(
        game::testing::BoardLevel({"b g o p r", "g o p r b", "o p b| b g", "p r b g o", "r b g o p"}));
    {
      // The inner block ends the session while the scratch folder is still the data folder.
      PlaySession session({.seed = 1, .trace = true});
      ASSERT_TRUE(session.Open(kRestGuardSeconds));
      progress::GameData& data = game::TheGameData();
      game::SaveBoosterStock(data, c.type, c.stock);
      int32_t moves = session.board().moveLeft;
      PlayOperation op;
      op.kind = PlayOperation::Kind::Booster;
      op.line = 1;
      op.booster = std::string(game::ToName(c.type));
      op.cells = c.cells;
      ScriptContext context{.level = 1, .seed = 1, .out = nullptr, .err = nullptr};
      // True is expected for refused rows too: a refusal is a trace entry, not a failed script.
      ASSERT_TRUE(RunPlayScript(session, {op}, context));
      EXPECT_EQ(CountEvents(session.events(), "refused"), c.used ? 0u : 1u);
      // For example, a stock of 1 becomes 0 when used, while 2 stays 2 when refused. Other
      // boosters skip the stock check.
      if (game::IsInPlayBooster(c.type)) {
        EXPECT_EQ(game::BoosterStock(data, c.type), c.used ? c.stock - 1 : c.stock);
      }
      EXPECT_EQ(session.board().booster, game::BOOSTER_TYPE::NONE);
      EXPECT_EQ(session.board().moveLeft, moves);
      // A used oven is left out, so nothing is asserted about its "destroy" entries.
      if (c.type == game::BOOSTER_TYPE::SINGLE_BREAKER || !c.used) {
        EXPECT_EQ(CountEvents(session.events(), "destroy") > 0, c.used);
      }
    }
    engine::DataFolder::SetPath({});
  }
}

}  // namespace
}  // namespace app
