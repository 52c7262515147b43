#pragma once

#include <optional>
#include <string>

namespace devserver {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;       // the server could not start or serve
inline constexpr int kExitBadArguments = 2;  // a bad command line or script

struct DevserverOptions {
  int port = 0;  // 0: any free port
  std::string scriptFile;
  std::string logFile;
  bool tls = false;
  std::string caOut;  // where the authority's certificate goes (with tls)
  bool exitOnStdinClose = false;
  std::string resources;  // empty: found from the binary
};

// Reads the command line into `options`. An exit code when the program should end at once
// (help asked for, or a mistake already reported on standard error).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, DevserverOptions& options);

}  // namespace devserver
