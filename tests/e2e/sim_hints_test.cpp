// crumblix-sim play and the hints: the state names the hinted pieces, the hinted move stands
// when played, and a board put together without any move is reshuffled by the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;
using CellList = std::vector<std::pair<int, int>>;

// Level 8 has no tutorial, five colours on a full 9 x 9 board.
const std::vector<std::string> kLevel8 = {"--level", "8"};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

CellList HintCells(const json& state) {
  CellList cells;
  for (const json& cell : state["hintItems"]) cells.emplace_back(cell[0].get<int>(), cell[1].get<int>());
  return cells;
}

bool Consecutive(CellList cells) {
  std::sort(cells.begin(), cells.end());
  auto step = [&](int di, int dj) {
    for (size_t k = 1; k < cells.size(); ++k)
      if (cells[k].first != cells[0].first + di * static_cast<int>(k) ||
          cells[k].second != cells[0].second + dj * static_cast<int>(k))
        return false;
    return true;
  };
  return step(0, 1) || step(1, 0);
}

// The gesture a three-piece hint names: the piece that moves next to the other two.
std::optional<std::string> GestureOf(const CellList& hint) {
  const std::tuple<int, int, const char*> directions[] = {
      {0, -1, "LEFT"}, {0, 1, "RIGHT"}, {-1, 0, "TOP"}, {1, 0, "BOTTOM"}};
  for (size_t k = 0; k < hint.size(); ++k) {
    for (const auto& [di, dj, name] : directions) {
      std::pair<int, int> to{hint[k].first + di, hint[k].second + dj};
      if (std::find(hint.begin(), hint.end(), to) != hint.end()) continue;
      CellList line = {to};
      for (size_t other = 0; other < hint.size(); ++other)
        if (other != k) line.push_back(hint[other]);
      if (Consecutive(line)) return SwapLine(hint[k].first, hint[k].second, name);
    }
  }
  return std::nullopt;
}

TEST(SimHints, TheStateNamesTheHintAndTheHintedMoveStands) {
  ScratchFolder scratch("crumblix-e2e-hints");
  ProgramResult idle = RunPlay(scratch, kLevel8, {R"({"op":"idle","seconds":6})"});
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  json state = FinalState(idle.out);
  CellList hint = HintCells(state);
  ASSERT_EQ(hint.size(), 3u) << state["hintItems"];
  std::optional<std::string> gesture = GestureOf(hint);
  ASSERT_TRUE(gesture);

  ProgramResult play = RunPlay(scratch, With(kLevel8, {"--trace"}), {*gesture});
  ASSERT_EQ(play.exitCode, 0) << play.err;
  json after = FinalState(play.out);
  std::vector<json> swaps = EventsOf(after, "swap");
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0]["stood"], true);
  EXPECT_EQ(after["moveLeft"], state["moveLeft"].get<int>() - 1);
}

TEST(SimHints, ABoardPutTogetherWithoutAMoveIsReshuffled) {
  ScratchFolder scratch("crumblix-e2e-reshuffle");
  ProgramResult opening = RunPlay(scratch, kLevel8);
  ASSERT_EQ(opening.exitCode, 0) << opening.err;
  json start = FinalState(opening.out);

  // Four of the level's colours in 2 x 2 tiles: a colour repeats only two cells apart, so no
  // single swap lines up three.
  std::vector<std::string> script;
  for (const json& cell : start["cells"]) {
    if (cell["item"].is_null()) continue;
    int i = cell["i"], j = cell["j"];
    script.push_back(PutLine(i, j, "COOKIE_" + std::to_string(1 + (i % 2) * 2 + (j % 2))));
  }
  script.push_back(R"({"op":"dump"})");
  script.push_back(R"({"op":"idle","seconds":12})");
  ProgramResult run = RunPlay(scratch, With(kLevel8, {"--trace", "--set", "remote.hint_delay=1"}), script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 2u);
  json final = states.back();
  std::vector<json> reshuffles = EventsOf(final, "reshuffle");
  ASSERT_EQ(reshuffles.size(), 1u);
  EXPECT_EQ(reshuffles[0]["how"], "recolour");
  std::vector<json> changes = EventsOf(final, "state");
  EXPECT_TRUE(std::any_of(changes.begin(), changes.end(),
                          [](const json& e) { return e["state"] == "NO_MATCHES_REGENERATING"; }));
  EXPECT_EQ(final["status"], "settled");
  EXPECT_EQ(final["state"], "WAITING_USER_SWAP");
  EXPECT_EQ(final["moveLeft"], start["moveLeft"]);  // no move spent
  EXPECT_NE(final["cells"], states.front()["cells"]);
  EXPECT_FALSE(final["hintItems"].empty());
}

}  // namespace
}  // namespace e2e
