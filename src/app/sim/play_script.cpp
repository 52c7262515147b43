/*
 * Turns the text of a play script into a list of PlayOperation values, one for each JSON object.
 * ParsePlayOperation picks the kind from "op" and fills only the fields of that kind, throwing on
 * a missing or malformed value. ParsePlayScript collects the results and adds line numbers for
 * later messages. What depends on the game, such as item names, booster names and whether a cell
 * is on the board, is left to the runner.
 */
#include "app/sim/play_script.h"

#include "app/sim/script_lines.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

// Reads a [a, b] pair of numbers; throws a message for anything else.
template <class T>
std::pair<T, T> ReadPair(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw std::runtime_error(fmt::format("\"{}\" must be a pair of numbers like [3, 4]", key));
  if constexpr (std::is_integral_v<T>) {
    // A number written with a fraction part is refused even when it is whole: [3.0, 4] fails, [3,
    // 4] passes.
    if (!(*it)[0].is_number_integer() || !(*it)[1].is_number_integer())
      throw std::runtime_error(fmt::format("\"{}\" must hold whole numbers", key));
    // Checked before narrowing, so that a huge number cannot wrap round to a cell on the board.
    for (const json& part : *it) {
      // The library stores whole numbers as signed or unsigned, and each is compared in its own
      // type so that the check itself cannot wrap. For a 32-bit int, 4294967299 is refused here;
      // narrowed unchecked it would become 3. Negative numbers that fit pass.
      bool fits = part.is_number_unsigned() ? std::in_range<T>(part.get<uint64_t>())
                                            : std::in_range<T>(part.get<int64_t>());
      if (!fits)
        throw std::runtime_error(fmt::format("\"{}\" holds {}, which is out of range", key, part.dump()));
    }
  } else {
    // Compared as double, before the conversion to float; exactly 1000000 or -1000000 is still
    // accepted.
    for (const json& part : *it)
      if (!std::isfinite(part.get<double>()) || std::abs(part.get<double>()) > 1e6)
        throw std::runtime_error(fmt::format("\"{}\" holds {}, which is out of range", key, part.dump()));
  }
  return {(*it)[0].get<T>(), (*it)[1].get<T>()};
}

std::string ReadString(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string())
    throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
  return it->get<std::string>();
}

}  // namespace

// Keys that the operation does not use are ignored, and names are matched with exact case, so
// "Swap" is unknown.
PlayOperation ParsePlayOperation(const json& object) {
  if (!object.is_object()) throw std::runtime_error("an operation must be a JSON object");
  std::string op = ReadString(object, "op");
  PlayOperation operation;
  if (op == "swap") {
    operation.kind = PlayOperation::Kind::Swap;
    std::tie(operation.i, operation.j) = ReadPair<int>(object, "cell");
    operation.direction = ReadString(object, "dir");
    // The runner looks this name up and uses the result without testing it, so a direction added
    // here must also be known to game::SwapDirectionFromName.
    if (operation.direction != "TOP" && operation.direction != "RIGHT" && operation.direction != "BOTTOM" &&
        operation.direction != "LEFT")
      throw std::runtime_error("\"dir\" must be TOP, RIGHT, BOTTOM or LEFT, not \"" + operation.direction +
                               "\"");
  } else if (op == "drag") {
    operation.kind = PlayOperation::Kind::Drag;
    std::tie(operation.fromX, operation.fromY) = ReadPair<float>(object, "from");
    std::tie(operation.toX, operation.toY) = ReadPair<float>(object, "to");
  } else if (op == "put") {
    operation.kind = PlayOperation::Kind::Put;
    std::tie(operation.i, operation.j) = ReadPair<int>(object, "cell");
    operation.item = ReadString(object, "item");
  } else if (op == "idle") {
    operation.kind = PlayOperation::Kind::Idle;
    auto it = object.find("seconds");
    // Both ends are allowed: 0 and 86400 pass, a negative number does not.
    if (it == object.end() || !it->is_number() || it->get<double>() < 0 || it->get<double>() > 86400)
      throw std::runtime_error("\"seconds\" must be a number from 0 to 86400");
    operation.seconds = it->get<double>();
  } else if (op == "dump") {
    operation.kind = PlayOperation::Kind::Dump;
  } else if (op == "booster") {
    operation.kind = PlayOperation::Kind::Booster;
    operation.booster = ReadString(object, "type");
    // The list may be left out, which leaves cells empty; the number a booster needs is checked
    // when it is used.
    if (auto it = object.find("cells"); it != object.end()) {
      if (!it->is_array()) throw std::runtime_error("\"cells\" must be a list of [i, j] pairs");
      // Each bare pair is wrapped in an object under "cell" so that ReadPair can apply the same
      // checks and name the key in its messages.
      for (const auto& cell : *it) operation.cells.push_back(ReadPair<int>(json{{"cell", cell}}, "cell"));
    }
  } else if (op == "tutorial") {
    operation.kind = PlayOperation::Kind::Tutorial;
    operation.press = ReadString(object, "press");
    if (operation.press != "next" && operation.press != "skip" && operation.press != "mask")
      throw std::runtime_error("\"press\" must be next, skip or mask, not \"" + operation.press + "\"");
  } else if (op == "network") {
    operation.kind = PlayOperation::Kind::Network;
    auto it = object.find("online");
    if (it == object.end() || !it->is_boolean()) throw std::runtime_error("\"online\" must be true or false");
    operation.online = it->get<bool>();
  } else {
    throw std::runtime_error("unknown operation \"" + op +
                             "\" (known: swap, drag, put, idle, dump, booster, tutorial, network)");
  }
  return operation;
}

std::optional<std::vector<PlayOperation>> ParsePlayScript(std::istream& input, std::string* error) {
  std::vector<PlayOperation> operations;
  // ParsePlayOperation knows nothing of lines, so the number is added here for the checks and
  // refusals that come later.
  bool read = ForEachScriptLine(input, error, [&](const json& object, int line) {
    PlayOperation operation = ParsePlayOperation(object);
    operation.line = line;
    operations.push_back(std::move(operation));
  });
  // Operations read before the bad line are dropped, so the caller gets a whole script or nothing.
  if (!read) return std::nullopt;
  return operations;
}

}  // namespace app
