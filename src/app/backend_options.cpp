/*
 * Declares the command-line options for the backend and applies them in order: first the HTTP
 * client, then the backend address, then how reachability is told. A refused address or an
 * unreadable bundle returns a message before the network mode is chosen, so the caller must stop
 * on a message.
 */
#include "app/backend_options.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>

#include "backend/backend_hosts.h"
#include "backend/nimbo_web_request_settings.h"
#include "engine/http.h"
#include "engine/network.h"

namespace app {

namespace {

engine::HttpClientOptions ClientOptions(const std::string& caFile, bool loopbackOnly) {
  engine::HttpClientOptions client;
  try {
    const NimboWebRequestSettings& settings = NimboWebRequestSettings::i();
    client.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    client.stallTimeoutSeconds = settings.stallTimeoutSeconds;
  } catch (const std::exception&) {
    // No bundle: the loader has said why; the client's own time-outs serve.
  }
  client.caFile = caFile;
  client.loopbackOnly = loopbackOnly;
  return client;
}

}  // namespace

void AddBackendOptions(CLI::App& cli, BackendOptions& options, bool withOffline) {
  // The parser keeps references to these fields, so options must outlive the parse.
  cli.add_option("--backend", options.backend,
                 "Address of one server standing in for every backend host (e.g. crumblix-devserver)");
  cli.add_option("--ca-file", options.caFile, "Certificates (PEM) to trust besides the system's")
      ->check(CLI::ExistingFile);
  if (withOffline) cli.add_flag("--offline", options.offline, "Start with the network unreachable");
}

std::optional<std::string> ApplyBackendOptions(const BackendOptions& options, bool headless) {
  // Headless runs must not depend on this machine's network: they reach only a backend on it.
  bool loopbackOnly = headless && (options.backend.empty() || engine::Http::IsLoopbackAddress(options.backend));
  engine::Http::Configure(ClientOptions(options.caFile, loopbackOnly));
  if (!options.backend.empty()) {
    if (auto refused = engine::Http::CheckAddress(options.backend))
      return "--backend " + options.backend + ": " + *refused;
    try {
      BackendHostsSettings::i().PointAllAt(options.backend);
    } catch (const std::exception& error) {
      return std::string("--backend: the settings bundle cannot be read: ") + error.what();
    }
  }
  if (headless) {
    // The script starts reachable unless --offline was given; in the window that option is not
    // read.
    engine::Network::SetScripted(!options.offline);
  } else {
    engine::Network::UseSystem();
    engine::Network::SetBackendOnLoopback(!options.backend.empty() &&
                                          engine::Http::IsLoopbackAddress(options.backend));
  }
  return std::nullopt;
}

}  // namespace app
