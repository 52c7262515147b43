/*
 * Sends a GET through the same cycle of attempts: Start launches Request, Judge decides whether
 * the answer counts, and EndAttempt receives the outcome with a callback that can start the next
 * one. The attempts share one run, whose tryCounter is also the means by which Judge stops further
 * tries.
 */
#include "backend/nimbo_web_request.h"

#include <fmt/format.h>

#include "backend/kit_credentials.h"

namespace {

using backend::AwaitedTransfer;
using backend::WebRequestRun;

engine::Routine Request(std::shared_ptr<WebRequestRun> run);

void Start(const std::shared_ptr<WebRequestRun>& run) {
  // The factory captures the shared run, keeping it alive without the NimboWebRequest object.
  backend::RunAttempt(run, [run] { return Request(run); });
}

// Tells how the attempt went; true when data was retrieved.
bool Judge(WebRequestRun& run, const engine::HttpResponse& response) {
  switch (response.result) {
    case engine::HttpResult::Success:
      run.Log(fmt::format("Data retrieved OK: {} - {}", response.status, backend::LoggedBody(response.body)));
      return true;
    case engine::HttpResult::ProtocolError:
      run.Log(fmt::format("Server Error: {} - {}", response.status, response.error));
      break;
    default:
      run.Log(fmt::format("Client Error {} - {}", response.status, response.error));
      break;
  }
  // Reached only after a failure. Raising the counter uses up the remaining attempts: a 404 on
  // attempt 1 of 5 moves it from 1 to 5.
  if (response.status == 400 || response.status == 404) {
    run.Log(fmt::format("No sense to retry - Error {}: {}", response.status, response.error));
    run.tryCounter = run.maxTryCounter;
  }
  return false;
}

engine::Routine Request(std::shared_ptr<WebRequestRun> run) {
  run->tryCounter += 1;
  run->Log(fmt::format("Request data ({})...{}", run->tryCounter, run->_url));
  std::string body;
  bool retrieved = false;
  auto transfer = std::make_shared<AwaitedTransfer>(backend::RequestFor(*run, false));
  std::function<bool()> done = transfer->Done();
  co_await engine::WaitUntil{done};
  // Must come before EndAttempt, because Judge may change the counter.
  retrieved = Judge(*run, transfer->response());
  if (retrieved) body = transfer->response().body;
  std::optional<std::string> answer;
  // Set only on success, so an empty body still counts as an answer and is not taken for a
  // failure.
  if (retrieved) answer = std::move(body);
  engine::Routine end = backend::EndAttempt(run, std::move(answer), [run] { Start(run); });
  co_await std::move(end);
}

}  // namespace

NimboWebRequest::NimboWebRequest(std::string uri, bool isAuth, OnSuccess onSuccess, OnFail onFail,
                                 int maxTryCount, bool isWaitInternet, engine::Component* mono)
    : run_(std::make_shared<WebRequestRun>(
          std::move(uri), std::move(onSuccess), std::move(onFail), maxTryCount, isWaitInternet, mono,
          isAuth ? backend::KitCredentials() : backend::BasicCredentials{})) {
  Start(run_);
}

NimboWebRequest::NimboWebRequest(std::string uri, OnSuccess onSuccess, OnFail onFail, int maxTryCount,
                                 bool isWaitInternet, engine::Component* mono, std::string username,
                                 std::string password)
    : run_(std::make_shared<WebRequestRun>(
          std::move(uri), std::move(onSuccess), std::move(onFail), maxTryCount, isWaitInternet, mono,
          backend::BasicCredentials{std::move(username), std::move(password)})) {
  // Unlike the other constructor, this one never touches the settings bundle; the credentials
  // given are used as they are.
  Start(run_);
}
