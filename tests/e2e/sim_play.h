#pragma once

// Running `crumblix-sim play` and reading what it prints.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_paths.h"
#include "run_program.h"

namespace e2e {

inline const std::string kFixtures = CRUMBLIX_TEST_FIXTURES;
// 4 x 4 levels of one move whose top row is blue, blue, green, blue: the move that lines up the
// blues wins the second (three blues to collect) and not the first (ten).
inline const std::string kOneMoveLevel = kFixtures + "/sim/one_move.json";
inline const std::string kOneMoveWinsLevel = kFixtures + "/sim/one_move_wins.json";

// Runs `play` with the arguments and, when given, a script written to a file in `scratch`.
ProgramResult RunPlay(const ScratchFolder& scratch, std::vector<std::string> arguments,
                      const std::vector<std::string>& script = {},
                      const std::vector<std::string>& environment = {});

// Runs `session --trace` on the data folder `scratch/data` with the script lines written to a
// file in `scratch`, and the further arguments.
ProgramResult RunSession(const ScratchFolder& scratch, const std::vector<std::string>& script,
                         const std::vector<std::string>& arguments = {});

// The JSON objects of the output, one a line.
std::vector<nlohmann::json> StateLines(const std::string& out);
// The last line's object (the final state); null when there is none.
nlohmann::json FinalState(const std::string& out);

// The trace entries of one kind ("swap", "destroy", ...), in order.
std::vector<nlohmann::json> EventsOf(const nlohmann::json& state, const std::string& kind);

// Script lines.
std::string SwapLine(int i, int j, const std::string& direction);
// Presses "Skip" on the tutorial overlay that the first levels open with: swaps are free after it.
inline const std::string kSkipTutorialLine = R"({"op":"tutorial","press":"skip"})";
std::string PutLine(int i, int j, const std::string& item);

struct Swap {
  int i = 0, j = 0;
  std::string direction;  // RIGHT or BOTTOM
  std::string Line() const { return SwapLine(i, j, direction); }
};
// The first swap of two plain uncaged cookies (in board order) that makes a line of three, or
// with `makesLine` false, one that makes none.
std::optional<Swap> FindSwap(const nlohmann::json& state, bool makesLine);

// The world position of a cell's centre on the play scene's board.
std::pair<double, double> CellCentre(const nlohmann::json& state, int i, int j);

}  // namespace e2e
