#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script.h"

namespace devserver {

// An answer made concrete: every default filled in, the body as the text to send.
struct ChosenAnswer {
  int status = 200;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;  // without Content-Type
  double delaySeconds = 0;
  bool drop = false;
  std::optional<double> stallSeconds;
  bool authRequired = false;
};

// Picks the answer to each request from the script and the known paths' defaults. Each path
// counts its own requests, so a scripted sequence advances per path; safe across threads.
class AnswerBook {
 public:
  explicit AnswerBook(std::map<std::string, PathScript> scripted);

  // The next answer for a request to `path`, or nothing for a path neither known nor scripted.
  std::optional<ChosenAnswer> Next(const std::string& path);

 private:
  std::map<std::string, PathScript> scripted_;
  std::mutex mutex_;
  std::map<std::string, size_t> requestCounts_;
};

}  // namespace devserver
