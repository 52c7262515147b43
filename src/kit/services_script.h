#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NimboKit {

// How the simulated services behave in a run: one JSON object with a section per service,
// e.g. {"remoteConfig": {"values": {...}}, "store": {...}}, each section an object that only
// its own service reads (so a later service adds a section without touching this class).
// An empty script, the one used when no file is given, lets every simulated service succeed
// promptly. Services are handed the script (or their section) when they are made.
class ServicesScript {
 public:
  // Outside text: a script larger than this is refused before it is read.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

  ServicesScript() = default;

  // Reads a script file. Nothing when it cannot be read, is too large, is not JSON, is not an
  // object or has a section that is not an object; `error` then says why and names the file.
  static std::optional<ServicesScript> Load(const std::filesystem::path& file, std::string* error);
  // The same for text at hand; `origin` names it in the error.
  static std::optional<ServicesScript> Parse(std::string_view text, std::string_view origin,
                                             std::string* error);

  // The section of one service; an empty object when the script has none.
  const nlohmann::json& Section(std::string_view service) const;

  // The script the binary runs with (--services), which the wiring hands to the services it
  // makes; empty until one is set.
  static const ServicesScript& Current();
  static void SetCurrent(ServicesScript script);
  // Loads `file` and makes it the current script. Nothing on success, else the problem (and the
  // current script stays as it was).
  static std::optional<std::string> LoadCurrent(const std::filesystem::path& file);

 private:
  nlohmann::json sections_ = nlohmann::json::object();
};

// Adds "<section>: <what>" to `problems` (which may be null): how every simulated service tells
// what it refused in its section of the script.
void AddSectionProblem(std::vector<std::string>* problems, std::string_view section, const std::string& what);

}  // namespace NimboKit
