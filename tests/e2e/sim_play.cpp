/*
 * Turns a test's arguments and script lines into one run of the simulator and its printed JSON
 * back into values a test can compare. A script goes through a file in the test's scratch folder,
 * and each output line is parsed as one JSON state. From such a state the helpers pick trace
 * events, search for a swap with a wanted result, or work out where a cell lies in the world. They
 * keep nothing between calls, so a test chains them: run, read the state, choose a move, run
 * again.
 */
#include "sim_play.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

namespace e2e {

namespace {

constexpr double kCellSize = 0.96;

// Colour of each plain cookie that may move, by cell.
std::map<std::pair<int, int>, int> MovableCookies(const nlohmann::json& state) {
  // Cells left out of this map end a line and cannot be swapped, which is how empty, caged and
  // special cells are excluded in the search.
  std::map<std::pair<int, int>, int> colours;
  for (const auto& cell : state["cells"]) {
    const auto& item = cell["item"];
    if (item.is_null() || cell["cage"] != "NONE") continue;
    std::string type = item["type"];
    // "COOKIE_1" is exactly 8 characters, while "COOKIE_1_ROW_BREAKER" has the same prefix but is
    // longer, so the length keeps breakers out.
    if (type.size() == 8 && type.starts_with("COOKIE_"))
      colours[{cell["i"].get<int>(), cell["j"].get<int>()}] = item["color"].get<int>();
  }
  return colours;
}

// Counts the cell itself once, then walks both ways from k = 1 until the colour changes or the map
// has no such cell. With blues in columns 0 to 2, asking at column 2 finds two to the left and
// returns 3.
int Run(const std::map<std::pair<int, int>, int>& colours, int i, int j, int di, int dj) {
  auto at = colours.find({i, j});
  if (at == colours.end()) return 0;
  int length = 1;
  for (int sign : {-1, 1}) {
    for (int k = 1;; ++k) {
      auto next = colours.find({i + sign * k * di, j + sign * k * dj});
      if (next == colours.end() || next->second != at->second) break;
      ++length;
    }
  }
  return length;
}

bool MakesLine(const std::map<std::pair<int, int>, int>& colours, int i, int j) {
  return Run(colours, i, j, 0, 1) >= 3 || Run(colours, i, j, 1, 0) >= 3;
}

}  // namespace

ProgramResult RunPlay(const ScratchFolder& scratch, std::vector<std::string> arguments,
                      const std::vector<std::string>& script, const std::vector<std::string>& environment) {
  std::vector<std::string> all{"play"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  if (!script.empty()) {
    std::string file = scratch / "script.jsonl";
    // The stream closes at the end of this block, so the script is fully written before the
    // program reads it.
    std::ofstream out(file);
    for (const auto& line : script) out << line << '\n';
    all.insert(all.end(), {"--script", file});
  }
  return RunProgram(kSim, all, environment);
}

ProgramResult RunSession(const ScratchFolder& scratch, const std::vector<std::string>& script,
                         const std::vector<std::string>& arguments) {
  std::string file = scratch / "session.jsonl";
  {
    std::ofstream out(file);
    for (const auto& line : script) out << line << '\n';
  }
  std::vector<std::string> all = {"session", "--script", file, "--data-dir", scratch / "data", "--trace"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram(kSim, all);
}

std::vector<nlohmann::json> StateLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  // A line that is not JSON, an empty one included, makes parse throw, which fails the calling
  // test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

nlohmann::json FinalState(const std::string& out) {
  std::vector<nlohmann::json> lines = StateLines(out);
  return lines.empty() ? nlohmann::json() : lines.back();
}

std::vector<nlohmann::json> EventsOf(const nlohmann::json& state, const std::string& kind) {
  std::vector<nlohmann::json> found;
  // The state must carry "events": operator[] on a const object does not add a missing key.
  for (const auto& event : state["events"]) {
    if (event["event"] == kind) found.push_back(event);
  }
  return found;
}

std::string SwapLine(int i, int j, const std::string& direction) {
  // Doubled braces are fmt's escape for literal ones. Nothing is checked here, so tests can also
  // write swaps that the program must refuse.
  return fmt::format(R"({{"op":"swap","cell":[{},{}],"dir":"{}"}})", i, j, direction);
}

std::string PutLine(int i, int j, const std::string& item) {
  return fmt::format(R"({{"op":"put","cell":[{},{}],"item":"{}"}})", i, j, item);
}

std::optional<Swap> FindSwap(const nlohmann::json& state, bool makesLine) {
  auto colours = MovableCookies(state);
  for (const auto& [cell, colour] : colours) {
    // Two directions are enough, since a swap to the left or top is the same pair seen from the
    // other cell.
    for (const auto& [di, dj, direction] : {std::tuple{0, 1, "RIGHT"}, std::tuple{1, 0, "BOTTOM"}}) {
      std::pair<int, int> other{cell.first + di, cell.second + dj};
      if (!colours.contains(other)) continue;
      auto swapped = colours;
      std::swap(swapped[cell], swapped[other]);
      // Either of the two moved pieces may complete a line, so both ends are checked on the
      // swapped copy.
      bool line =
          MakesLine(swapped, cell.first, cell.second) || MakesLine(swapped, other.first, other.second);
      if (line == makesLine) return Swap{cell.first, cell.second, direction};
    }
  }
  return std::nullopt;
}

std::pair<double, double> CellCentre(const nlohmann::json& state, int i, int j) {
  int rows = state["row"], columns = state["column"];
  // The board is centred on x = 0 and on y = -0.5, with rows going down. On a 4 x 4 board cell (0,
  // 0) lies at (-1.44, 0.94) and cell (1, 0) at (-1.44, -0.02).
  double x0 = -(columns - 1) * kCellSize * 0.5, y0 = (rows - 1) * kCellSize * 0.5 - 0.5;
  return {x0 + kCellSize * j, y0 - kCellSize * i};
}

}  // namespace e2e
