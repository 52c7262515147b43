/*
 * Turns each request into one JSON line, kept in memory and also appended to a file if one is
 * open. One mutex guards both, so lines from parallel threads stay whole and in the same order.
 * Closing the file leaves the lines in memory readable.
 */
#include "request_log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

namespace devserver {

namespace {

// UTC with milliseconds: 2026-12-25T17:00:00.123Z.
std::string IsoTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // 1007 ms splits into second 1 and the remainder 7, which is padded to ".007".
  auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm parts{};
  // Fills the caller's own buffer, unlike gmtime; this matters because lines are formatted outside
  // the lock.
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return fmt::format("{}.{:03}Z", text, millis % 1000);
}

}  // namespace

std::string LogLine(const LoggedRequest& request) {
  // Starts as an object so that a request without `vd` logs {} and not null.
  nlohmann::ordered_json headers = nlohmann::ordered_json::object();
  if (request.vd) headers["vd"] = *request.vd;
  nlohmann::ordered_json line;
  line["time"] = IsoTime(request.time);
  line["method"] = request.method;
  line["path"] = request.path;
  line["query"] = request.query;
  line["authorization"] = request.authorization;
  line["authorizationMatched"] = request.authorizationMatched;
  line["headers"] = std::move(headers);
  // Keeps the JSON type of the outcome: the number 404, or the text "dropped".
  std::visit([&line](const auto& outcome) { line["status"] = outcome; }, request.outcome);
  if (request.verdict) line["verdict"] = *request.verdict;
  if (request.report) line["report"] = *request.report;
  // Texts from the wire may be any bytes; replace what is not UTF-8 instead of failing.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RequestLog::~RequestLog() {
  Close();
}

std::optional<std::string> RequestLog::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) return fmt::format("cannot open the log file {}: {}", path, std::strerror(errno));
  return std::nullopt;
}

void RequestLog::Append(const LoggedRequest& request) {
  std::string line = LogLine(request);
  std::lock_guard lock(mutex_);
  if (file_) {
    std::fprintf(file_, "%s\n", line.c_str());
    // Flushed per line, so other processes can read an entry as soon as Append returns.
    std::fflush(file_);
  }
  lines_.push_back(std::move(line));
}

std::string RequestLog::LinesAsJsonArray() const {
  std::lock_guard lock(mutex_);
  std::string array = "[";
  // The lines are JSON already, so commas suffice; an empty log gives "[]".
  for (size_t i = 0; i < lines_.size(); ++i) array += (i ? "," : "") + lines_[i];
  return array + "]";
}

void RequestLog::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  // Resetting the pointer lets the destructor call Close again without closing the file twice.
  file_ = nullptr;
}

}  // namespace devserver
