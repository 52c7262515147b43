// An answer of the remote configuration host. The first line of the input is the status and an
// optional Retry-After value ("429 120"), the rest the body.

#include <charconv>

#include "engine/http.h"
#include "remote/remote_config_fetch_answer.h"
#include "support.h"

// Splits the input into head and body, builds a response from them and checks what the reader
// makes of it. For example, "503 7", a newline and "{}" give status 503, a retry-after header of
// "7" and the body "{}".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::string_view input = fuzz::AsText(data, size);
  size_t newline = input.find('\n');
  // Without a newline the whole input is the head, because substr stops at the end of the view.
  std::string_view head = input.substr(0, newline);
  engine::HttpResponse response;
  // Reading stops at the first character that is no digit; a head that starts with no number
  // leaves the default status in place.
  std::from_chars(head.data(), head.data() + head.size(), response.status);
  response.result = response.status >= 400 ? engine::HttpResult::ProtocolError : engine::HttpResult::Success;
  if (size_t space = head.find(' '); space != std::string_view::npos)
    response.headers.emplace_back("retry-after", std::string(head.substr(space + 1)));
  response.body = newline == std::string_view::npos ? "" : std::string(input.substr(newline + 1));
  RemoteConfigFetchAnswer answer = RemoteConfigFetchAnswer::FromHttp(response);
  if (answer.kind == RemoteConfigFetchAnswer::Kind::Throttled)
    fuzz::Require(
        answer.retryAfterSeconds >= 0 && answer.retryAfterSeconds <= answer.kLongestRetryAfterSeconds,
        "a throttled answer waits outside its bounds");
  if (answer.kind == RemoteConfigFetchAnswer::Kind::Failed)
    fuzz::Require(!answer.problem.empty() && answer.problem.size() <= 4096,
                  "a failure without a short reason");
  // The body is also read by itself, so the body reader sees it whatever the status was.
  RemoteConfigFetchAnswer fromBody = RemoteConfigFetchAnswer::FromBody(response.body);
  if (fromBody.kind == RemoteConfigFetchAnswer::Kind::Failed)
    fuzz::Require(!fromBody.problem.empty() && fromBody.problem.size() <= 4096,
                  "a failure without a short reason");
  return 0;
}
