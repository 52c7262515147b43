/*
 * Turns the reply to a remote configuration fetch into one of three outcomes: values, throttled or
 * failed. FromHttp sorts a reply by status and transport result and hands the body of a good 200
 * to FromBody, which accepts only a JSON object whose "entries" are texts. Failures leave with a
 * short problem text and no values.
 */
#include "remote/remote_config_fetch_answer.h"

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/outside_json.h"
#include "remote/remote_value_text.h"

namespace {

// Messages from the client or the server are outside text too.
std::string Shortened(const std::string& text) {
  // The cut applies to the quoted text alone: 200 characters become the first 120 plus "...", 123
  // in all.
  constexpr size_t kLongest = 120;
  return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

// `kind` is not set here because a new answer already starts as Kind::Failed.
RemoteConfigFetchAnswer Failed(std::string problem) {
  RemoteConfigFetchAnswer answer;
  answer.problem = std::move(problem);
  return answer;
}

double RetryAfter(const engine::HttpResponse& response) {
  std::optional<std::string> header = response.Header("retry-after");
  std::optional<int64_t> seconds = header ? remote_text::ParseInt64(*header) : std::nullopt;
  // A missing header, a date instead of seconds, or a negative number gives the default of 60. "0"
  // is kept as 0, and "100000" is cut to 86400.
  if (!seconds || *seconds < 0) return RemoteConfigFetchAnswer::kDefaultRetryAfterSeconds;
  return std::min(static_cast<double>(*seconds), RemoteConfigFetchAnswer::kLongestRetryAfterSeconds);
}

}  // namespace

RemoteConfigFetchAnswer RemoteConfigFetchAnswer::FromHttp(const engine::HttpResponse& response) {
  // Tested before the transport result, so a 429 counts as throttling whatever `result` says.
  if (response.status == 429) {
    RemoteConfigFetchAnswer answer;
    answer.kind = Kind::Throttled;
    answer.retryAfterSeconds = RetryAfter(response);
    return answer;
  }
  if (response.result == engine::HttpResult::ConnectionError)
    return Failed("no answer (" + Shortened(response.error) + ")");
  if (response.status != 200) return Failed("the answer has status " + std::to_string(response.status));
  if (response.result != engine::HttpResult::Success)
    return Failed("the answer cannot be read (" + Shortened(response.error) + ")");
  return FromBody(response.body);
}

RemoteConfigFetchAnswer RemoteConfigFetchAnswer::FromBody(const std::string& body) {
  std::string reason;
  std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(body, &reason);
  if (!parsed) return Failed("the answer is " + reason);
  // A top level that is no object gives end() too, so it shares the failure of a missing
  // "entries". An empty "entries" object passes and gives Values with no values.
  auto entries = parsed->is_object() ? parsed->find("entries") : parsed->end();
  if (entries == parsed->end() || !entries->is_object())
    return Failed("the answer has no object \"entries\"");
  RemoteConfigFetchAnswer answer;
  answer.kind = Kind::Values;
  for (const auto& [key, value] : entries->items()) {
    // Half an answer could mix old and new values: a bad entry fails the whole fetch.
    if (!value.is_string())
      return Failed("an entry of the answer is " + engine::DescribeJsonValue(value) + ", not a text");
    answer.values[key] = value.get<std::string>();
  }
  return answer;
}
