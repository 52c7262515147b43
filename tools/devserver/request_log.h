#pragma once

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace devserver {

// What the log keeps of one request. Never the Authorization value nor any credentials.
struct LoggedRequest {
  std::chrono::system_clock::time_point time;
  std::string method;
  std::string path;
  std::string query;                       // the raw query string, without "?"
  bool authorization = false;              // an Authorization header came
  bool authorizationMatched = false;       // ...and it was Basic with the configured credentials
  std::optional<std::string> vd;           // the game's "vd" header
  std::variant<int, std::string> outcome;  // the status sent, or "dropped" / "stalled"
  std::optional<std::string> verdict;      // what the score reports made of it
  // A report's parameters as the partner records them (decoded, the signature left out).
  std::optional<std::map<std::string, std::string>> report;
};

// Every request as one JSON line, appended to a file (when given) and flushed at once, so
// the file is complete at any moment, and kept in memory for GET /devserver/requests.
class RequestLog {
 public:
  RequestLog() = default;
  ~RequestLog();
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  // Appends to `path`; an error message when it cannot be opened.
  std::optional<std::string> Open(const std::string& path);
  void Append(const LoggedRequest& request);
  // The lines so far as one JSON array.
  std::string LinesAsJsonArray() const;
  void Close();

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::vector<std::string> lines_;
};

// A log line of `request` (no newline).
std::string LogLine(const LoggedRequest& request);

}  // namespace devserver
