/*
 * Turns the text of a session script into a list of operations for the session runner. Each line's
 * JSON object goes through one chain of name checks that sets the kind and fills the fields this
 * kind uses, leaving the others at their defaults. Names the chain does not know are handed to the
 * play-scene parser. Bad input is reported by throwing a runtime_error whose text says what is
 * wrong with the line.
 */
#include "app/sim/session_script.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/sim/script_lines.h"

namespace app {

namespace {

using nlohmann::json;

constexpr double kLongestSeconds = 400LL * 24 * 3600;  // a little over a year

// Both ends of the range are allowed, so 0 is a valid wait. The type is tested before the value is
// read, because converting a text to a double would throw the JSON library's own error instead of
// this one.
double ReadSeconds(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number() || it->get<double>() < 0 || it->get<double>() > kLongestSeconds)
    throw std::runtime_error(
        fmt::format("\"{}\" must be a number of seconds from 0 to {}", key, kLongestSeconds));
  return it->get<double>();
}

// {"op": "native", "button": 1} or {"op": "native", "dismiss": true}.
int ReadNativeAnswer(const json& object) {
  // Dismissal wins when both keys are given; -1 is what AnswerNativePopup takes as a dismissal.
  if (object.value("dismiss", false) == true) return -1;
  auto it = object.find("button");
  // The range is checked in 64 bits before the narrowing to int below, so 4294967297 is refused
  // rather than wrapping round to button 1.
  if (it == object.end() || !it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 15)
    throw std::runtime_error("\"native\" needs \"button\" (0 to 15) or \"dismiss\": true");
  return it->get<int>();
}

SessionOperation ParseOperation(const json& object) {
  if (!object.is_object()) throw std::runtime_error("an operation must be a JSON object");
  auto op = object.find("op");
  if (op == object.end() || !op->is_string()) throw std::runtime_error("\"op\" must be a text");
  std::string name = op->get<std::string>();
  SessionOperation operation;
  using OperationKind = SessionOperation::Kind;
  if (name == "tap") {
    operation.kind = OperationKind::Tap;
    auto it = object.find("object");
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
      throw std::runtime_error("\"object\" must name an object (its scene path or name)");
    operation.object = it->get<std::string>();
  } else if (name == "wait" || name == "idle") {
    operation.kind = OperationKind::Wait;
    // "until": a moment of the run's game time, reached without settling afterwards.
    operation.untilMoment = object.contains("until");
    // With "until" present, "seconds" is not read at all: {"op": "wait", "until": 90, "seconds":
    // 5} waits for moment 90.
    operation.seconds = ReadSeconds(object, operation.untilMoment ? "until" : "seconds");
  } else if (name == "away") {
    operation.kind = OperationKind::Away;
    operation.seconds = ReadSeconds(object, "seconds");
    // "times": the player leaves again one frame after coming back, as a quick app switch does.
    if (auto it = object.find("times"); it != object.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > 100)
        throw std::runtime_error("\"times\" must be a whole number from 1 to 100");
      operation.times = static_cast<int>(it->get<int64_t>());
    }
  } else if (name == "restart" || name == "kill") {
    operation.kind = name == "restart" ? OperationKind::Restart : OperationKind::Kill;
    // Without "after" the next run starts with no time passed in between.
    operation.seconds = object.contains("after") ? ReadSeconds(object, "after") : 0;
  } else if (name == "back") {
    operation.kind = OperationKind::Back;
  } else if (name == "autoplay") {
    operation.kind = OperationKind::Autoplay;
    auto it = object.find("policy");
    // A missing policy means greedy.
    operation.policy = it == object.end() ? "greedy" : it->is_string() ? it->get<std::string>() : "";
    if (operation.policy != "greedy" && operation.policy != "random")
      throw std::runtime_error("\"policy\" must be greedy or random");
  } else if (name == "native") {
    operation.kind = OperationKind::Native;
    operation.nativeButton = ReadNativeAnswer(object);
  } else if (name == "ads") {
    operation.kind = OperationKind::Ads;
    operation.ad = ReadAdRequest(object);
  } else if (name == "dump") {
    operation.kind = OperationKind::Dump;
  } else if (name == "network") {
    operation.kind = OperationKind::Network;
    // The play parser also knows this operation, so it does the checking and its result is copied
    // to the field the session reads.
    operation.play = ParsePlayOperation(object);
    operation.online = operation.play.online;
  } else {
    try {
      operation.kind = OperationKind::Play;
      operation.play = ParsePlayOperation(object);
    } catch (const std::exception& problem) {
      std::string what = problem.what();
      // Recognised by the opening words of ParsePlayOperation's message, so the two texts must
      // stay in step. The replacement lists the session's operations too; other errors, such as a
      // bad swap, pass through unchanged.
      if (what.starts_with("unknown operation"))
        throw std::runtime_error(
            "unknown operation \"" + name +
            "\" (known: tap, wait, idle, away, restart, kill, back, dump, network, autoplay, native, ads, "
            "swap, drag, put, booster, tutorial)");
      throw;
    }
  }
  return operation;
}

}  // namespace

// All or nothing: operations read before a bad line are dropped with the local list.
std::optional<std::vector<SessionOperation>> ParseSessionScript(std::istream& input, std::string* error) {
  std::vector<SessionOperation> operations;
  bool read = ForEachScriptLine(input, error, [&](const json& object, int line) {
    SessionOperation operation = ParseOperation(object);
    operation.line = line;
    // Set after parsing, since ParseOperation replaces the whole play part for some kinds and
    // would overwrite a number set earlier.
    operation.play.line = line;
    operations.push_back(std::move(operation));
  });
  if (!read) return std::nullopt;
  return operations;
}

}  // namespace app
