/*
 * Loads script text from a file or standard input and feeds its lines, parsed as JSON, one by one
 * to a callback. Reading stops at the first bad line, but what the callback did for earlier lines
 * stands.
 */
#include "app/sim/script_lines.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "engine/outside_json.h"

namespace app {

bool ForEachScriptLine(std::istream& input, std::string* error,
                       const std::function<void(const nlohmann::json& object, int line)>& take) {
  std::string text;
  // Skipped lines are counted too, so the reported number matches the line in the file.
  for (int line = 1; std::getline(input, text); ++line) {
    // The carriage return is in the set so that an empty line with Windows line endings still
    // counts as blank.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    try {
      std::string problem;
      std::optional<nlohmann::json> object = engine::ParseOutsideJson(text, &problem);
      if (!object) throw std::runtime_error(problem);
      take(*object, line);
    } catch (const std::exception& bad) {
      // Parse failures and refusals thrown by the callback both end here, so they share one
      // message format.
      if (error) *error = fmt::format("line {}: {}", line, bad.what());
      return false;
    }
  }
  return true;
}

std::optional<std::string> ReadScriptText(const std::string& path) {
  if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::ifstream file(path);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ScriptName(const std::string& path) {
  return path == "-" ? "standard input" : path;
}

}  // namespace app
