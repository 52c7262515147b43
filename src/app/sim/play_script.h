#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One operation of a sim play script (one JSON object a line).
struct PlayOperation {
  enum class Kind { Swap, Drag, Put, Idle, Dump, Booster, Tutorial, Network };
  Kind kind = Kind::Dump;
  int line = 0;                                  // 1-based line of the script, for messages
  int i = 0, j = 0;                              // swap, put
  std::string direction;                         // swap: TOP, RIGHT, BOTTOM, LEFT
  float fromX = 0, fromY = 0, toX = 0, toY = 0;  // drag, world units
  std::string item;                              // put: an ITEM_TYPE name
  double seconds = 0;                            // idle
  std::string booster;                           // booster: a BOOSTER_TYPE name
  std::vector<std::pair<int, int>> cells;        // booster cells
  std::string press;                             // tutorial: next, skip or mask
  bool online = true;                            // network: whether it is reachable from now on
};

// One operation from its JSON object; throws std::runtime_error saying what is wrong.
PlayOperation ParsePlayOperation(const nlohmann::json& object);

// Reads a whole script. Blank lines and lines starting with "#" are skipped. On the first bad
// line returns nothing and sets `error` to "line N: what is wrong".
std::optional<std::vector<PlayOperation>> ParsePlayScript(std::istream& input, std::string* error);

}  // namespace app
