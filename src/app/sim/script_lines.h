#pragma once

#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

// Reads a script of JSON lines: blank lines and lines starting with "#" are skipped, each other
// line goes through the bounded JSON reader and then to `take` with its 1-based number; `take`
// throws std::runtime_error for a line it refuses. False on the first bad line, with `error`
// set to "line N: what is wrong".
bool ForEachScriptLine(std::istream& input, std::string* error,
                       const std::function<void(const nlohmann::json& object, int line)>& take);

// The text of the script a command line names ("-": standard input); nothing when it cannot
// be read.
std::optional<std::string> ReadScriptText(const std::string& path);
// How messages name that script: "standard input" or its path.
std::string ScriptName(const std::string& path);

}  // namespace app
