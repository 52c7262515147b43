#pragma once

#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}

// What a fetch from the remote configuration host came to. The host answers 200 with
// {"entries": {"key": "text value", ...}}, or 429 with "Retry-After: SECONDS" when fetches
// come too often; anything else is a failure.
struct RemoteConfigFetchAnswer {
  enum class Kind { Values, Throttled, Failed };

  // Waited for when a throttling answer gives no usable Retry-After.
  static constexpr double kDefaultRetryAfterSeconds = 60;
  static constexpr double kLongestRetryAfterSeconds = 24 * 3600;

  Kind kind = Kind::Failed;
  std::map<std::string, std::string> values;  // Values
  double retryAfterSeconds = 0;               // Throttled
  std::string problem;                        // Failed: why, short enough to log

  static RemoteConfigFetchAnswer FromHttp(const engine::HttpResponse& response);
  // The answer to a 200, from its body.
  static RemoteConfigFetchAnswer FromBody(const std::string& body);
};
