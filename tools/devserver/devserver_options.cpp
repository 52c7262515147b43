/*
 * Declares the command line with CLI11, which writes values straight into `options`, then checks
 * the one rule between options that the declarations leave open. Nothing returned means the
 * program may go on.
 */
#include "devserver_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace devserver {

std::optional<int> ParseCommandLine(int argc, const char* const* argv, DevserverOptions& options) {
  CLI::App cli(
      "A local stand-in of the partner backend for tests: answers the game's backend paths on "
      "127.0.0.1, as a script says or with defaults, and logs every request",
      "crumblix-devserver");
  cli.set_version_flag("--version", std::string("crumblix-devserver ") + CRUMBLIX_VERSION);
  cli.add_option("--port", options.port, "Port to listen on (0: any free port)")->check(CLI::Range(0, 65535));
  cli.add_option("--script", options.scriptFile, "JSON script of credentials and answers per path");
  cli.add_option("--log", options.logFile, "Append every request to this file as one JSON line");
  auto* tls = cli.add_flag("--tls", options.tls, "Serve HTTPS with a certificate authority made at start");
  // `needs` works one way: --ca-out without --tls is refused while parsing, but --tls alone gets
  // through to the check after it.
  cli.add_option("--ca-out", options.caOut, "Write the certificate authority (PEM) here; needed with --tls")
      ->needs(tls);
  cli.add_flag("--exit-on-stdin-close", options.exitOnStdinClose, "Stop when standard input ends");
  cli.add_option("--resources", options.resources,
                 "Resources folder whose settings bundle holds the default credentials");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive as exceptions, with code 0. `exit` prints the fitting
    // text and returns the code; other codes become kExitBadArguments.
    return cli.exit(error) == 0 ? kExitOk : kExitBadArguments;
  }
  if (options.tls && options.caOut.empty()) {
    std::fprintf(stderr, "crumblix-devserver: --tls needs --ca-out FILE for the clients to trust\n");
    return kExitBadArguments;
  }
  return std::nullopt;
}

}  // namespace devserver
