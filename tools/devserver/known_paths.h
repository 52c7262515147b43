#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// A path of the partner backend the game calls, with what the server answers by default.
struct KnownPath {
  bool authRequired = false;  // Basic authentication with the configured credentials
  nlohmann::json defaultBody;
  // A default body that is no JSON (a picture), sent instead of `defaultBody` when set.
  std::string rawBody;
  std::string rawContentType;
};

// The backend path `path` stands for, or nothing for a path the game does not call. Hosts
// do not matter: the game reaches every backend host through this one server.
std::optional<KnownPath> FindKnownPath(std::string_view path);

}  // namespace devserver
