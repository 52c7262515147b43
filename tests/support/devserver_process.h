#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct DevserverOptions {
  std::string script;  // JSON text of a script (written to a file for --script); empty: none
  bool tls = false;    // serve HTTPS; caFile() is then the authority to trust
  std::vector<std::string> extraArguments;  // e.g. {"--resources", folder}

  // For one-line set-ups: DevserverOptions().WithScript(text).WithTls().
  DevserverOptions& WithScript(std::string text) {
    script = std::move(text);
    return *this;
  }
  DevserverOptions& WithTls() {
    tls = true;
    return *this;
  }
  DevserverOptions& WithArguments(std::vector<std::string> arguments) {
    extraArguments.insert(extraArguments.end(), arguments.begin(), arguments.end());
    return *this;
  }
};

// The server did not come up: it exited (with `exitCode`, -1 if killed) or said nothing.
struct DevserverStartError : std::runtime_error {
  DevserverStartError(const std::string& message, int code, std::string output)
      : std::runtime_error(message), exitCode(code), errorOutput(std::move(output)) {}
  int exitCode;
  std::string errorOutput;  // what the server wrote on standard error
};

// Runs crumblix-devserver for a test: its files (script, request log, authority) live in a
// fresh temporary folder, and its standard input is a pipe held here, so a test that dies
// takes the server with it. The constructor returns once the server accepts connections,
// or throws DevserverStartError; the destructor stops it with SIGTERM and waits.
class DevserverProcess {
 public:
  explicit DevserverProcess(const std::string& binary, DevserverOptions options = {});
  ~DevserverProcess();
  DevserverProcess(const DevserverProcess&) = delete;
  DevserverProcess& operator=(const DevserverProcess&) = delete;

  int port() const { return port_; }
  const std::string& url() const { return url_; }                  // "http://127.0.0.1:PORT" (https with tls)
  const std::filesystem::path& caFile() const { return caFile_; }  // empty without tls
  const std::filesystem::path& logFile() const { return logFile_; }
  pid_t pid() const { return pid_; }

  // Every request logged so far, one JSON object each, in order. The server logs a request
  // before it answers, so a request whose answer has arrived is always there.
  std::vector<nlohmann::json> Requests() const;
  // What the server has written on standard error so far.
  std::string ErrorOutput() const;
  // Closes the server's standard input, which it takes as a reason to stop.
  void CloseStandardInput();
  // Waits up to `timeout` for the server to end by itself; its exit code (-1 if killed by a
  // signal), or nothing while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // Sends SIGTERM and waits (SIGKILL after ten seconds); the exit code, -1 if it did not
  // exit by itself. Later calls return the same.
  int Stop();

 private:
  std::filesystem::path folder_;
  std::filesystem::path logFile_;
  std::filesystem::path caFile_;
  std::filesystem::path errorFile_;
  pid_t pid_ = -1;
  int stdinPipe_ = -1;
  int port_ = 0;
  std::string url_;
  int exitCode_ = -1;
};

}  // namespace test_support
