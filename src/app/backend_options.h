#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

// How the binaries reach the partner backend.
struct BackendOptions {
  std::string backend;   // one server standing in for every backend host ("http://127.0.0.1:8080")
  std::string caFile;    // certificates trusted besides the system's (a local server's CA)
  bool offline = false;  // headless: the network starts unreachable
};

// Adds --backend and --ca-file, and with `withOffline` --offline.
void AddBackendOptions(CLI::App& cli, BackendOptions& options, bool withOffline);

// Sets up the HTTP client (time-outs from the settings, the CA file), points the backend
// hosts at --backend, and chooses how reachability is told: from the system in the window,
// as scripted headless. A message when an option names something unusable.
std::optional<std::string> ApplyBackendOptions(const BackendOptions& options, bool headless);

}  // namespace app
