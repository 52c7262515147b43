#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/basic_credentials.h"

namespace devserver {

// One scripted answer to a request. Unset fields fall back to the path's defaults.
struct Answer {
  int status = 200;
  // A string is sent as it is; any other value as JSON text. Unset: the path's default body
  // for status 200, else a short JSON error.
  std::optional<nlohmann::json> body;
  std::vector<std::pair<std::string, std::string>> headers;  // extra response headers
  double delaySeconds = 0;                                   // wait before answering
  bool drop = false;                   // headers, then the connection closes short of the body
  std::optional<double> stallSeconds;  // headers, then nothing for this long
  std::optional<bool> authRequired;    // overrides whether the path asks for credentials
};

// Successive requests to a path get successive answers; after the last, the last repeats.
struct PathScript {
  std::vector<Answer> answers;
};

struct Script {
  std::optional<backend::BasicCredentials> credentials;
  std::map<std::string, PathScript> paths;
};

// Reads a script from its JSON text. On a mistake: nothing, and `error` says what and where.
std::optional<Script> ParseScript(const std::string& text, std::string* error);

}  // namespace devserver
